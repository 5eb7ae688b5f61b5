"""What the page really shows for every control, compared with the presenter's view of it:
rectangle, font, text colour, alignment, border, enabled, visible, Tab stop and spoken name."""

import unittest

from zubweb import PageTest

SHOWN = """
const out = {};
for (const el of document.querySelectorAll('#form1 [data-control]')) {
  const s = getComputedStyle(el);
  const parent = el.parentElement;
  const r = el.getBoundingClientRect(), p = parent.getBoundingClientRect();
  const input = el.matches('input, zub-textarea, button') ? el :
    el.querySelector(':scope > input:not([data-control])');
  const target = input || (el.getAttribute('role') === 'button' ? el : null);
  out[el.dataset.control] = {
    rendered: el.getClientRects().length > 0,
    left: r.left - p.left - parent.clientLeft, top: r.top - p.top - parent.clientTop,
    width: r.width, height: r.height,
    fontSize: parseFloat(s.fontSize), fontWeight: Number(s.fontWeight), italic: s.fontStyle === 'italic',
    fontFamily: s.fontFamily, color: s.color, align: s.textAlign, border: parseFloat(s.borderTopWidth),
    hidden: el.hasAttribute('hidden'), disabled: input ? !!input.disabled : el.classList.contains('zub-disabled'),
    tabIndex: target ? target.tabIndex : null,
    name: target ? target.getAttribute('aria-label') : el.getAttribute('aria-label'),
  };
}
return out;
"""


def css_rgb(hex_colour):
    r, g, b = (int(hex_colour[i:i + 2], 16) for i in (1, 3, 5))
    return f"rgb({r}, {g}, {b})"


class ViewsShown(PageTest):
    MOMENTS = (
        ("at design time", []),
        ("after the coil search", [{"op": "set", "name": "Text6", "prop": "Text", "value": "100"},
                                   {"op": "click", "name": "Command2"}]),
        ("with another pad", [{"op": "click", "name": "Option9"}]),
        ("with the reference sheet shown", [{"op": "click", "name": "Picture17"}]),
    )

    def test_every_control_shows_what_the_presenter_says(self):
        for moment, actions in self.MOMENTS:
            with self.subTest(moment):
                self.setUp()
                for action in actions:
                    self.request(action)
                model = self.dump()
                views = self.driver.execute_script("return window.zub.views()")
                # Each page in turn: a control is measured on the page that shows it.
                shown, measured = {}, {}
                for page in range(7):
                    self.request({"op": "page", "index": page})
                    for name, s in self.driver.execute_script(SHOWN).items():
                        shown[name] = s
                        if s["rendered"]:
                            measured[name] = s
                self.assertEqual(set(shown), set(views))
                for name, v in views.items():
                    c, s = model[name], shown[name]
                    kind = c["Kind"]
                    left, top, width, height = v["rect"]
                    where = f"{name} {moment}"
                    if name in measured:
                        m = measured[name]
                        self.assertEqual((m["left"], m["top"]), (left, top), where)
                        if kind in ("Label", "OptionButton", "CheckBox"):
                            if v["wrap"] != "autosize":
                                self.assertGreaterEqual(m["width"], width, where)
                        elif not (kind == "PictureBox" and c.get("Look", {}).get("AutoSize")):
                            self.assertEqual((m["width"], m["height"]), (width, height), where)
                    self.assertEqual(s["hidden"], not c["Visible"], where)
                    if kind in ("TextBox", "CommandButton", "OptionButton", "CheckBox"):
                        self.assertEqual(s["disabled"], not c["Enabled"], where)
                    if v["tabStop"]:
                        self.assertGreaterEqual(s["tabIndex"], 0, where)
                    elif s["tabIndex"] is not None:
                        self.assertLess(s["tabIndex"], 0, where)
                    if v["name"]:
                        self.assertEqual(s["name"], v["name"], where)
                    if kind in ("Line", "SSTab"):
                        continue
                    self.assertAlmostEqual(s["fontSize"], v["font"]["px"], places=2, msg=where)
                    self.assertEqual(s["fontWeight"], v["font"]["weight"], where)
                    self.assertEqual(s["italic"], v["font"]["italic"], where)
                    self.assertTrue(s["fontFamily"].replace('"', "").startswith(v["font"]["families"][0]), where)
                    if v["fore"] and c["Enabled"] and kind not in ("CheckBox", "OptionButton"):
                        self.assertEqual(s["color"], css_rgb(v["fore"]), where)
                    if kind in ("TextBox", "Label"):
                        align = {"start": "left", "end": "right"}.get(s["align"], s["align"])
                        self.assertEqual(align, v["align"], where)
                    if kind in ("TextBox", "PictureBox"):
                        self.assertEqual(s["border"] > 0, v["border"], where)


if __name__ == "__main__":
    unittest.main()
