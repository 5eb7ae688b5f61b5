"""The page as it opens: every control where the model puts it, with the model's texts and state."""

import unittest

from zubweb import PageTest, wait_for

# Each control's computed colours: its element's background and text colour, and the colour its
# text is drawn in (an input's fill colour, an option's caption).
COMPUTED_COLOURS = """
const out = {};
for (const el of document.querySelectorAll('[data-control]')) {
  const s = getComputedStyle(el);
  const input = el.matches('input, textarea, zub-textarea, button') ? el :
    el.querySelector(':scope > input + span') || el.querySelector(':scope > input');
  const t = getComputedStyle(input || el);
  out[el.dataset.control] = {
    background: s.backgroundColor, color: s.color,
    text: t.webkitTextFillColor && t.webkitTextFillColor !== t.color &&
      el.matches('input, textarea, zub-textarea') ? t.webkitTextFillColor : t.color,
  };
}
return out;
"""


def css_rgb(hex_colour):
    """"#rrggbb" as the browser computes it: "rgb(r, g, b)"."""
    r, g, b = (int(hex_colour[i:i + 2], 16) for i in (1, 3, 5))
    return f"rgb({r}, {g}, {b})"


class DesignTimeState(PageTest):
    def test_the_window_has_its_design_size(self):
        size = self.driver.execute_script(
            "const r = document.getElementById('form1').getBoundingClientRect();"
            "return [r.width, r.height];")
        self.assertEqual(size, [613, 428])

    def test_every_page_shows_the_model_as_it_is_after_load(self):
        controls = self.dump()
        for page in range(7):
            self.go_to_page(page)
            self.assert_page_shows_model(page, controls)
        # Changing pages changes no field.
        after = self.dump()
        self.assertEqual(after.keys(), controls.keys())
        for name, c in controls.items():
            self.assertEqual(after[name].get("Text"), c.get("Text"), name)

    def test_pictures_are_images_or_buttons_named_by_the_core(self):
        look = self.look()
        controls = self.dump()
        clickable = set(look["clickable"])
        self.assertEqual(clickable, {"Picture7", "Picture16", "Picture17"})
        pictures = [n for n, c in controls.items() if c["Kind"] == "PictureBox"]
        self.assertEqual(len(pictures), 17)
        for name in pictures:
            with self.subTest(name):
                el = self.element(name)
                self.assertTrue(look["pictures"].get(name), "the core names every picture")
                self.assertEqual(el.get_attribute("aria-label"), look["pictures"][name])
                self.assertEqual(el.get_attribute("role"),
                                 "button" if name in clickable else "img")
        # A picture button is named by what its tooltip says it does.
        buttons = [n for n, c in controls.items() if c["Kind"] == "CommandButton"
                   and (c.get("Look") or {}).get("Style") == 1]
        self.assertTrue(buttons)
        for name in buttons:
            with self.subTest(name):
                self.assertEqual(self.element(name).get_attribute("aria-label"),
                                 look["pictures"][name])
                self.assertEqual(look["pictures"][name], controls[name]["ToolTipText"].strip())

    def test_system_colours_are_the_programs_own_palette(self):
        palette = self.look()["palette"]
        for role in ("WindowBackground", "WindowText", "ButtonFace", "Highlight",
                     "HighlightText", "MenuBackground", "GreyedText"):
            self.assertRegex(palette.get(role, ""), r"^#[0-9a-f]{6}$", role)
        # Every control the design colours by a system colour role shows the core's RGB value.
        shown = self.driver.execute_script(COMPUTED_COLOURS)
        checked = 0
        for name, c in self.dump().items():
            look = c.get("Look") or {}
            for prop, css in (("BackColor", "background"), ("ForeColor", "color")):
                role = look.get(prop, "")
                if role not in palette or name not in shown:
                    continue
                if css == "background" and c["Kind"] == "Label" and look.get("BackStyle") == 0:
                    continue  # transparent
                if css == "color" and not c["Enabled"]:
                    continue  # greyed
                with self.subTest(f"{name} {prop}"):
                    self.assertEqual(shown[name][css], css_rgb(palette[role]))
                    checked += 1
        self.assertGreater(checked, 0, "some control is coloured by a role")
        # Disabled text is the core's greyed text.
        for name in ("Text2", "Check1", "Command2"):
            with self.subTest(f"{name} disabled"):
                self.request({"op": "set", "name": name, "prop": "Enabled", "value": False})
                colours = self.driver.execute_script(COMPUTED_COLOURS)[name]
                self.assertEqual(colours["text"], css_rgb(palette["GreyedText"]))


    def test_the_tab_strip_shows_the_seven_captions_with_page_0_current(self):
        tab = self.dump()["SSTab1"]
        captions = self.driver.execute_script(
            "return [...document.querySelectorAll('[data-control=\"SSTab1\"] [role=\"tab\"]')]"
            ".map(t => [t.dataset.page, t.textContent.trim(),"
            " t.getAttribute('aria-selected') === 'true'])")
        self.assertEqual(
            captions, [[str(i), text, i == 0] for i, text in enumerate(tab["TabCaptions"])])

    def test_a_set_through_the_driver_protocol_shows_at_once(self):
        self.request({"op": "set", "name": "Text1", "prop": "Text", "value": "20101040"})
        self.assertEqual(self.shown_text("Text1"), "20101040")
        self.request({"op": "click", "name": "Command1"})
        wait_for(self.driver, lambda d: self.shown_text("Text2") == self.model_text("Text2")
                 and self.shown_text("Text2") != "", "Text2 to show the model's text")


if __name__ == "__main__":
    unittest.main()
