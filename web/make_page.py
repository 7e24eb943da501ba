#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Rekiplus-team <team@rekiplus.example.org>
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the game's page from the window's own form definitions.

Every control of the forms becomes an element whose id is its object name, at the place and size
that the form gives it, with its caption, font, colour, enabled state, visibility and accessible
name. The window's two sizes and the focus ring's width and colours are read from the headers
that the window itself uses, so the page and the window cannot drift apart. Writes index.html,
rekiplus.css (those figures, then the page's style sheet) and rekiplus.js (the engine with its
WebAssembly embedded, then the page's script).
"""

import argparse
import html
import pathlib
import re
import sys
import xml.etree.ElementTree as ET

def read_constants(header):
    """The `inline constexpr int kName = value;` constants of a header."""
    text = pathlib.Path(header).read_text(encoding="utf-8")
    return {m[1]: int(m[2]) for m in re.finditer(r"constexpr int (k\w+) = (\d+);", text)}


def read_colour(header, function):
    text = pathlib.Path(header).read_text(encoding="utf-8")
    # "return QColor(r, g, b);" or the braced "return {r, g, b};".
    match = re.search(
        function + r"\(\) \{\s*return (?:QColor\((\d+), (\d+), (\d+)\)|\{(\d+), (\d+), (\d+)\});",
        text)
    if not match:
        sys.exit(f"make_page.py: no colour {function} in {header}")
    return "rgb({}, {}, {})".format(*[part for part in match.groups() if part is not None])


class Widget:
    """The properties of one <widget> or <action> element that the page uses."""

    def __init__(self, element):
        self.element = element
        self.kind = element.get("class", "action")
        self.name = element.get("name")
        self.props = {p.get("name"): p for p in element.findall("property")}

    def value(self, name):
        prop = self.props.get(name)
        if prop is None or len(prop) == 0:
            return None
        child = prop[0]
        if child.tag == "string":
            return child.text or ""
        if child.tag == "bool":
            return child.text == "true"
        if child.tag == "number":
            return int(child.text)
        if child.tag in ("enum", "set"):
            return child.text
        return child

    def geometry(self):
        rect = self.value("geometry")
        if rect is None:
            return None
        return tuple(int(rect.find(k).text) for k in ("x", "y", "width", "height"))

    def caption(self):
        for name in ("text", "title", "plainText"):
            text = self.value(name)
            if text is not None:
                return text
        return None

    def bold(self):
        font = self.value("font")
        return font is not None and font.findtext("bold") == "true"

    def children(self):
        return [Widget(w) for w in self.element.findall("widget")]


def attr(name, value):
    return f' {name}="{html.escape(str(value), quote=True)}"'


def style_of(widget, geometry, place="full"):
    """Inline style: the place and size (without the left edge for the right column, which the
    size option moves, and none for the strips along the bottom edge), font and colour."""
    parts = []
    if geometry and place != "strip":
        x, y, w, h = geometry
        left = f"left:{x}px;" if place == "full" else ""
        parts.append(f"{left}top:{y}px;width:{w}px;height:{h}px")
    size = widget.value("fontPixelSize")
    if size is not None:
        parts.append(f"font-size:{size}px")
    if widget.bold():
        parts.append("font-weight:bold")
    sheet = widget.value("styleSheet") or ""
    # Only a plain colour applies to the element itself; sheets with selectors are the page
    # style sheet's business (gauges, grids).
    if "{" not in sheet:
        colour = re.search(r"(?:^|;|\s)color:\s*([^;]+);", sheet)
        if colour:
            parts.append(f"color:{colour[1].strip()}")
    return attr("style", ";".join(parts)) if parts else ""


def alignment_classes(widget):
    align = widget.value("alignment") or ""
    classes = []
    if "AlignHCenter" in align or "AlignCenter" in align:
        classes.append("align-center")
    elif "AlignRight" in align:
        classes.append("align-right")
    if "AlignTop" in align:
        classes.append("align-top")
    return classes


def common_attrs(widget, dom_id):
    out = attr("id", dom_id)
    name = widget.value("accessibleName")
    if name:
        out += attr("aria-label", name)
    description = widget.value("accessibleDescription")
    if description:
        out += attr("aria-description", description)
    tag = widget.value("Tag")
    if tag is not None:
        out += attr("data-tag", tag)
    return out


def caption_span(text):
    """Captions are drawn by the page's script, which also marks a mnemonic's letter."""
    return f'<span class="caption"{attr("data-caption", text or "")}></span>'


class PageWriter:
    def __init__(self, layout):
        self.layout = layout
        self.out = []

    def emit(self, text):
        self.out.append(text)

    def frame_classes(self, widget):
        shape = widget.value("frameShape") or ""
        shadow = widget.value("frameShadow") or ""
        if shape.endswith("Panel"):
            return ["sunken" if shadow.endswith("Sunken") else "raised"]
        return []

    def place_of(self, geometry, in_client_area):
        """The strips along the bottom edge, the right column that "Groot" moves, or a fixed
        place."""
        if not in_client_area or geometry is None:
            return "full"
        x, y, w, h = geometry
        width, height = self.layout["kNormalWidth"], self.layout["kNormalHeight"]
        if x == 0 and w == width and y + h == height:
            return "strip"
        if x == self.layout["kRightColumn"]:
            return "right-column"
        return "full"

    def widget(self, widget, prefix="", in_client_area=False):
        dom_id = prefix + widget.name
        geometry = widget.geometry()
        place = self.place_of(geometry, in_client_area)
        classes = ["w"] + ([place] if place != "full" else [])
        classes += self.frame_classes(widget) + alignment_classes(widget)
        hidden = " hidden" if widget.value("visible") is False else ""
        disabled = " disabled" if widget.value("enabled") is False else ""
        style = style_of(widget, geometry, place)
        caption = widget.caption()
        kind = widget.kind
        common = common_attrs(widget, dom_id)

        def cls(*more):
            return attr("class", " ".join(classes + list(more)))

        if kind == "QFrame" or (kind == "QLabel" and widget.children()):
            role = ' role="group"' if widget.value("accessibleName") else ""
            self.emit(f"<div{common}{cls('panel')}{style}{hidden}{role}>")
            if caption:
                self.emit(f'<span class="text">{html.escape(caption)}</span>')
            for child in widget.children():
                self.widget(child, prefix)
            self.emit("</div>")
        elif kind == "QLabel":
            self.emit(f'<div{common}{cls("label")}{style}{hidden}>'
                      f'<span class="text">{html.escape(caption or "")}</span></div>')
        elif kind == "QLineEdit":
            readonly = " readonly" if widget.value("readOnly") else ""
            self.emit(f'<input type="text"{common}{cls("edit")}{style}'
                      f'{attr("value", caption or "")}{hidden}{disabled}{readonly}'
                      ' autocomplete="off" spellcheck="false">')
        elif kind == "QPushButton":
            default = " data-default" if widget.value("default") else ""
            self.emit(f'<button type="button"{common}{cls("button")}{style}{hidden}{disabled}'
                      f'{default}>{caption_span(caption)}</button>')
        elif kind == "QGroupBox":
            self.emit(f'<div{common}{cls("groupbox")}{style}{hidden} role="radiogroup"'
                      f'{attr("aria-labelledby", dom_id + ".title")}>'
                      f'<span class="title"{attr("id", dom_id + ".title")}>'
                      f"{caption_span(caption)}</span>")
            for child in widget.children():
                self.radio(child, prefix, group=dom_id)
            self.emit("</div>")
        elif kind == "QPlainTextEdit":
            self.emit(f"<textarea{common}{cls('memo')}{style}{hidden}{disabled} readonly"
                      f' tabindex="0">{html.escape(caption or "")}</textarea>')
        elif kind == "QListWidget":
            self.emit(f'<select{common}{cls("list")}{style}{hidden}{disabled} size="2">'
                      "</select>")
        elif kind == "QTableWidget":
            columns = widget.value("columnCount") or 1
            self.emit(f'<div{common}{cls("grid")}{style}{hidden} role="grid" tabindex="0"'
                      f'{attr("data-columns", columns)}><table><tbody></tbody></table></div>')
        elif kind.endswith("Gauge"):
            maximum = widget.value("maximum") or 100
            value = widget.value("value") or 0
            self.emit(f'<div{common}{cls("gauge")}{style}{hidden} role="progressbar"'
                      f'{attr("aria-valuemin", 0)}{attr("aria-valuemax", maximum)}'
                      f'{attr("aria-valuenow", value)}><span class="gauge-text"></span>'
                      '<span class="chunk"><span class="gauge-text"></span></span></div>')
        else:
            sys.exit(f"make_page.py: no element for {kind} {widget.name}")

    def radio(self, widget, prefix, group):
        dom_id = prefix + widget.name
        checked = " checked" if widget.value("checked") else ""
        self.emit(f'<label class="w radio"{attr("data-for", dom_id)}'
                  f"{style_of(widget, widget.geometry())}>"
                  f'<input type="radio"{common_attrs(widget, dom_id)}{attr("name", group)}'
                  f"{checked}>{caption_span(widget.caption())}</label>")

    def menu(self, root):
        actions = {a.get("name"): Widget(a) for a in root.findall("action")}
        bar = root.find("widget[@class='QMenuBar']")
        menus = {m.get("name"): Widget(m) for m in bar.findall("widget[@class='QMenu']")}
        self.emit(f'<nav{attr("id", bar.get("name"))} class="menubar" role="menubar"'
                  ' aria-label="Menu">')
        for item in bar.findall("addaction"):
            name = item.get("name")
            if name in menus:
                self.submenu(menus[name], actions)
            else:
                self.menu_item(actions[name], "menuitem")
        self.emit("</nav>")

    def submenu(self, menu, actions):
        title = menu.caption()
        self.emit(f'<div class="submenu"{attr("data-for", menu.name)}>'
                  f'<button type="button" role="menuitem" class="menuitem"{attr("id", menu.name)}'
                  f'{attr("data-tag", menu.value("Tag"))} aria-haspopup="menu"'
                  f' aria-expanded="false">{caption_span(title)}</button>'
                  f'<div class="menu" role="menu"{attr("aria-labelledby", menu.name)} hidden>')
        for item in menu.element.findall("addaction"):
            if item.get("name") == "separator":
                self.emit('<div class="separator" role="separator"></div>')
                continue
            action = actions[item.get("name")]
            self.menu_item(action, "menuitemradio" if action.value("checkable") else "menuitem")
        self.emit("</div></div>")

    def menu_item(self, action, role):
        checked = ""
        if role == "menuitemradio":
            checked = attr("aria-checked", "true" if action.value("checked") else "false")
        self.emit(f'<button type="button" role="{role}" class="menuitem"'
                  f'{attr("id", action.name)}{attr("data-tag", action.value("Tag"))}{checked}>'
                  f"{caption_span(action.caption())}</button>")

    def main_window(self, root):
        form = Widget(root)
        self.emit(f'<div class="window normaal"{attr("id", form.name)}'
                  f'{attr("aria-label", form.value("windowTitle"))}{style_of(form, None)}>')
        self.menu(root)
        client = root.find("widget[@name='ClientArea']")
        self.emit(f'<div class="client-area starting"{attr("id", client.get("name"))}>')
        for child in Widget(client).children():
            self.widget(child, in_client_area=True)
        self.emit("</div></div>")

    def dialog(self, root):
        """A modal form over the window; its controls' ids carry the form's name, as
        "HelpBox.OKButton"."""
        form = Widget(root)
        _, _, width, height = form.geometry()
        title_id = form.name + ".title"
        self.emit(f'<div class="backdrop"{attr("data-for", form.name)} hidden>'
                  f'<div class="dialog" role="dialog" aria-modal="true"{attr("id", form.name)}'
                  f'{attr("aria-labelledby", title_id)}{style_of(form, None)}>'
                  f'<div class="dialog-title"{attr("id", title_id)}>'
                  f'{html.escape(form.value("windowTitle") or "")}</div>'
                  f'<div class="dialog-client" style="width:{width}px;height:{height}px">')
        for child in form.children():
            self.widget(child, prefix=form.name + ".")
        self.emit("</div></div></div>")


def page(forms, layout, title):
    writer = PageWriter(layout)
    writer.main_window(forms[0])
    for form in forms[1:]:
        writer.dialog(form)
    body = "\n".join(writer.out)
    return f"""<!DOCTYPE html>
<!-- SPDX-License-Identifier: GPL-3.0-or-later -->
<html lang="nl">
<head>
<meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1">
<title>{html.escape(title)}</title>
<link rel="icon" href="data:,">
<link rel="stylesheet" href="rekiplus.css">
<script src="rekiplus.js" defer></script>
</head>
<body>
<noscript><p>Dit spel heeft JavaScript nodig. Zet JavaScript aan in de browser.</p></noscript>
{body}
</body>
</html>
"""


def style_sheet(layout, ring, fill, ring_width, page_css):
    """The window's figures as CSS variables, then the page's own style sheet."""
    return f"""/* SPDX-License-Identifier: GPL-3.0-or-later */
:root {{
  --normal-width: {layout["kNormalWidth"]}px;
  --normal-height: {layout["kNormalHeight"]}px;
  --large-width: {layout["kLargeWidth"]}px;
  --large-height: {layout["kLargeHeight"]}px;
  --right-column-normal: {layout["kRightColumn"]}px;
  --right-column-large: {layout["kRightColumnLarge"]}px;
  --strip-height: {layout["kStripHeight"]}px;
  --ring-colour: {ring};
  --ring-width: {ring_width}px;
  --focus-fill: {fill};
}}
{page_css}"""


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--forms", nargs="+", required=True,
                        help="the main window's form first, then its dialogs")
    parser.add_argument("--layout", required=True)
    parser.add_argument("--focus-ring", required=True)
    parser.add_argument("--engine", required=True)
    parser.add_argument("--script", required=True)
    parser.add_argument("--style", required=True)
    parser.add_argument("--out", required=True)
    args = parser.parse_args()

    roots = [ET.parse(path).getroot().find("widget") for path in args.forms]
    layout = read_constants(args.layout)
    ring_width = read_constants(args.focus_ring)["kFocusRingWidth"]
    ring = read_colour(args.focus_ring, "FocusRingColor")
    fill = read_colour(args.focus_ring, "FocusFillColor")
    title = Widget(roots[0]).value("windowTitle")

    out = pathlib.Path(args.out)
    out.mkdir(parents=True, exist_ok=True)
    (out / "index.html").write_text(page(roots, layout, title), encoding="utf-8")
    css = pathlib.Path(args.style).read_text(encoding="utf-8")
    (out / "rekiplus.css").write_text(style_sheet(layout, ring, fill, ring_width, css),
                                      encoding="utf-8")
    engine = pathlib.Path(args.engine).read_text(encoding="utf-8")
    script = pathlib.Path(args.script).read_text(encoding="utf-8")
    (out / "rekiplus.js").write_text(engine + "\n" + script, encoding="utf-8")


if __name__ == "__main__":
    main()
