// The words the artwork draws, read from its SVG text: where each starts, in pixels of the
// picture, and which are left out.
#include "frame/artwork_words.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "case_names.h"

namespace zub {
namespace {

struct WordsCase {
  const char* name;
  const char* svg;
  std::vector<DrawnWord> words;
};

void PrintTo(const WordsCase& c, std::ostream* os) { *os << c.name; }

const WordsCase kWordsCases[] = {
    {"a word at its baseline", R"svg(<svg><text x="10" y="20">D</text></svg>)svg", {{10, 20, "D"}}},
    {"the viewBox scaled to the picture's size",
     R"svg(<svg width="200" height="100" viewBox="10 20 100 50"><text x="20" y="30">d</text></svg>)svg",
     {{20, 20, "d"}}},
    {"blank runs are one blank, none at the ends",
     "<svg><text x=\"1\" y=\"2\">\n  外导体内径   (mm)\t</text></svg>",
     {{1, 2, "外导体内径 (mm)"}}},
    {"the words of nested spans join",
     R"svg(<svg><text x="1" y="2">Z<tspan>0</tspan> 阻抗</text></svg>)svg",
     {{1, 2, "Z0 阻抗"}}},
    {"references are read",
     R"svg(<svg><text x="1" y="2">A&amp;B &#949; &#x3A9;</text></svg>)svg",
     {{1, 2, "A&B ε Ω"}}},
    {"a list of positions starts at its first",
     R"svg(<svg><text x="5 6 7" y="8,9">ab</text></svg>)svg",
     {{5, 8, "ab"}}},
    {"a transformed group's words are left out",
     R"svg(<svg><g transform="rotate(90)"><text x="1" y="2">up</text></g><text x="3" y="4">flat</text></svg>)svg",
     {{3, 4, "flat"}}},
    {"a transformed word is left out",
     R"svg(<svg><text transform="rotate(9)" x="1" y="2">up</text></svg>)svg",
     {}},
    {"comments and declarations are skipped",
     R"svg(<?xml version="1.0"?><!-- <text x="1" y="1">no</text> --><svg><text x="2" y="3">yes</text></svg>)svg",
     {{2, 3, "yes"}}},
    {"an empty word is left out", R"svg(<svg><text x="1" y="2">  </text><text/></svg>)svg", {}},
};

class SvgWords : public ::testing::TestWithParam<WordsCase> {};

TEST_P(SvgWords, AreReadWhereTheyStart) {
  std::vector<DrawnWord> words = WordsOfSvg(GetParam().svg);
  ASSERT_EQ(words.size(), GetParam().words.size());
  for (std::size_t i = 0; i < words.size(); ++i) {
    EXPECT_DOUBLE_EQ(words[i].x, GetParam().words[i].x) << i;
    EXPECT_DOUBLE_EQ(words[i].y, GetParam().words[i].y) << i;
    EXPECT_EQ(words[i].text, GetParam().words[i].text) << i;
  }
}

INSTANTIATE_TEST_SUITE_P(ArtworkWords, SvgWords, ::testing::ValuesIn(kWordsCases),
                         testing::RowName{});

TEST(ArtworkWords, TheCableSheetDrawsTheHeadingsOfItsTable) {
  std::ifstream file(std::string(ZUB_ASSETS_DIR) + "/cable-sheet.svg", std::ios::binary);
  ASSERT_TRUE(file) << "no cable-sheet.svg";
  std::stringstream svg;
  svg << file.rdbuf();
  std::vector<std::string> texts;
  for (const DrawnWord& w : WordsOfSvg(svg.str())) texts.push_back(w.text);
  for (const char* heading : {"D", "外导体内径 (mm)", "d", "内导体外径 (mm)", "介电常数"}) {
    EXPECT_NE(std::find(texts.begin(), texts.end(), heading), texts.end()) << heading;
  }
}

}  // namespace
}  // namespace zub
