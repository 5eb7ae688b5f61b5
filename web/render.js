// The window's markup, from the model's description of its controls (the driver's dump) and the
// presenter's view of each: every control an absolutely placed element in the view's rectangle,
// with its look and its state. Pure: the build runs it under Node to put the window into index.html, and
// the page runs it when it finds no window there. page.js then takes the elements up and keeps
// them showing the model.
'use strict';

((exports) => {
  // A font's families as CSS names them: the face, its stand-ins, then the generic family.
  const GENERIC = new Set(['serif', 'sans-serif', 'monospace']);
  const fontFamily = (families) =>
    families.map((f) => (GENERIC.has(f) ? f : `"${f}"`)).join(', ');

  // The system colours the design names by role, and the greyed text of disabled controls, are
  // the core's own palette: the page sets these properties from it (palette) before it shows
  // the window.
  const COLOUR_ROLES = {
    WindowBackground: '--window',
    WindowText: '--window-text',
    ButtonFace: '--face',
    Highlight: '--highlight',
    HighlightText: '--highlight-text',
    MenuBackground: '--menu',
    GreyedText: '--disabled-text',
  };
  const colour = (c) => (c.startsWith('#') ? c : COLOUR_ROLES[c] ? `var(${COLOUR_ROLES[c]})` : '');

  // The CSS properties that carry the core's palette ({role: "#rrggbb"}).
  const palette = (colours) =>
    Object.entries(colours || {}).filter(([role]) => COLOUR_ROLES[role])
      .map(([role, css]) => [COLOUR_ROLES[role], css]);

  const artwork = (name) => `artwork/${name}.svg`;

  const DISABLED_TEXT = 'var(--disabled-text)';

  const escapeHtml = (s) =>
    String(s).replace(/[&<>"]/g, (c) => ({ '&': '&amp;', '<': '&lt;', '>': '&gt;', '"': '&quot;' })[c]);

  // A label whose box is two lines high or more wraps its caption; a lower one keeps it on one
  // line (the presenter says which). Neither ever clips it: it grows as the desktop's labels grow.
  const labelWraps = (view) => view.wrap === 'wraps';

  // A line's element spans the pixels of its two ends; the line runs through their middles.
  function lineBox(view) {
    const [left, top, width, height] = view.rect;
    const [x1, y1, x2, y2] = view.line;
    return { left, top, width, height, x1: x1 + 0.5, y1: y1 + 0.5, x2: x2 + 0.5, y2: y2 + 0.5 };
  }

  // The box of a control's element as CSS properties (a value '' unsets one): its place, and its
  // size unless it takes the size of its picture or caption.
  function box(d, look, view) {
    const [left, top, width, height] = view.rect;
    const b = { left: `${left}px`, top: `${top}px` };
    if (d.Kind !== 'Line' && look.AutoSize) return b;
    b.width = `${width}px`;
    b.height = `${height}px`;
    if (d.Kind === 'Label') {
      const wraps = labelWraps(view);
      b['min-width'] = wraps ? '' : b.width;
      b['min-height'] = wraps ? b.height : '';
    }
    return b;
  }

  // The inline style of a control's element: its layer, font, colours and box.
  function styleOf(d, look, view) {
    const s = [`z-index:${view.layer}`];
    if (d.Kind === 'Line') {
      for (const [property, value] of Object.entries(box(d, look, view))) {
        s.push(`${property}:${value}`);
      }
      return s.join(';');
    }
    if (look.FontName) {
      s.push(`font-family:${fontFamily(view.font.families)}`, `font-size:${view.font.px}px`);
      if (view.font.weight !== 400) s.push(`font-weight:${view.font.weight}`);
      if (view.font.italic) s.push('font-style:italic');
    }
    if (d.Kind === 'Label' && !d.Enabled) s.push(`color:${DISABLED_TEXT} !important`);
    else if (look.ForeColor) s.push(`color:${colour(look.ForeColor)}`);
    if (look.BackColor) s.push(`background:${colour(look.BackColor)}`);
    if (d.Kind === 'Label' && view.transparent) s.push('background:transparent');
    if (d.Kind === 'Label' && view.border) {
      s.push('border:2px solid', 'border-color:var(--dark) var(--light) var(--light) var(--dark)');
    }
    if (d.Kind === 'TextBox' && look.MultiLine) {
      s.push(`overflow-y:${view.verticalBar ? 'scroll' : 'hidden'}`);
    }
    if (view.align !== 'left') s.push(`text-align:${view.align}`);
    if (d.Kind === 'Frame') {
      s.push(`--edge:${view.edge}px`, `--indent:${view.indent}px`, `--padding:${view.padding}px`);
    }
    if (view.ring) s.push(`--ring:${view.ring}px`);
    for (const [property, value] of Object.entries(box(d, look, view))) {
      if (value !== '') s.push(`${property}:${value}`);
    }
    return s.join(';');
  }

  // The classes of a control's element.
  function classesOf(d, look, view) {
    const c = ['zub'];
    switch (d.Kind) {
      case 'TextBox':
        c.push('zub-text');
        if (!view.border) c.push('zub-flat');
        break;
      case 'Label':
        c.push('zub-label',
          look.AutoSize ? 'zub-autosize' : labelWraps(view) ? 'zub-wraps' : 'zub-fit');
        break;
      case 'CommandButton':
        c.push('zub-button');
        if (view.pictured) c.push('zub-pictured');
        break;
      case 'OptionButton':
      case 'CheckBox':
        c.push('zub-choice');
        break;
      case 'Frame':
        c.push('zub-frame');
        break;
      case 'PictureBox':
        c.push('zub-picture');
        if (!view.border) c.push('zub-flat');
        if (look.AutoSize) c.push('zub-autosize');
        break;
      case 'Line':
        c.push('zub-line');
        break;
      case 'SSTab':
        c.push('zub-tabcontrol');
        break;
      default:
        break;
    }
    if (!d.Enabled && d.Kind !== 'TextBox' && d.Kind !== 'CommandButton' && d.Kind !== 'Line') {
      c.push('zub-disabled');
    }
    return c.join(' ');
  }

  // The attributes every control's element carries.
  function commonAttributes(d, look, view) {
    let a = ` class="${classesOf(d, look, view)}" data-control="${escapeHtml(d.Name)}"`;
    a += ` style="${escapeHtml(styleOf(d, look, view))}"`;
    if (d.Kind !== 'Line' && d.ToolTipText) a += ` title="${escapeHtml(d.ToolTipText)}"`;
    if (!d.Visible) a += ' hidden';
    return a;
  }

  // A picture drawn from the top-left corner of its box. It is fetched once it is shown: not
  // while the window waits for its model, nor while its page is not the current one. A picture
  // box sized to its picture is given the picture's size (the design's) at once, so that it has
  // that size before the picture arrives, not only after.
  function picture(name, size) {
    const wh = size ? ` width="${size[0]}" height="${size[1]}"` : '';
    return `<img alt="" draggable="false" decoding="async" loading="lazy"${wh} src="${escapeHtml(artwork(name))}">`;
  }

  // One control's element, its children inside it.
  function control(d, children, layout) {
    const look = d.Look || {};
    const view = layout.views[d.Name];
    const common = commonAttributes(d, look, view);
    // The element that takes the focus: its place in the Tab order, and a text box's name.
    const stop = layout.tabIndex.has(d.Name) ? ` tabindex="${layout.tabIndex.get(d.Name)}"` : '';
    const named = layout.names[d.Name] ? ` aria-label="${escapeHtml(layout.names[d.Name])}"` : '';
    const taking = (d.Enabled ? '' : ' disabled') + stop + named;
    switch (d.Kind) {
      case 'TextBox':
        if (look.MultiLine) {
          // An editing host for plain text that page.js gives a text area's value, disabled and
          // tabIndex: the browser lays out a long list in it (the coil search writes hundreds of
          // lines) in about half the time a <textarea> takes. Its Tab stop is kept while it is
          // disabled, and taken up again when it is enabled.
          // A last line end is followed by one more, as the browser keeps it when editing.
          const shownText = (t) => t.replace(/\r\n/g, '\n').replace(/\n$/, '\n\n');
          const index = layout.tabIndex.get(d.Name);
          const kept = index === undefined ? '' : ` data-tab-index="${index}"`;
          const state = d.Enabled ? ` contenteditable="plaintext-only"${stop}` :
            ' disabled aria-disabled="true"';
          return `<zub-textarea${common} role="textbox" aria-multiline="true" spellcheck="false"` +
            `${state}${kept}${named}>${escapeHtml(shownText(d.Text))}</zub-textarea>`;
        }
        return `<input type="text"${common} spellcheck="false" autocomplete="off"` +
          ` value="${escapeHtml(d.Text)}"${taking}>`;
      case 'Label':
        return `<div${common}>${escapeHtml(d.Caption)}${children}</div>`;
      case 'CommandButton': {
        const pictured = view.pictured;
        const name = pictured ? ` aria-label="${escapeHtml(layout.pictures[d.Name] || '')}"` : '';
        return `<button type="button"${common}${name}${taking}>` +
          `${pictured ? picture(look.Picture) : escapeHtml(d.Caption)}</button>`;
      }
      case 'OptionButton':
      case 'CheckBox':
        return `<label${common}><input type="${d.Kind === 'OptionButton' ? 'radio' : 'checkbox'}"` +
          `${d.Value ? ' checked' : ''}${taking}><span>${escapeHtml(d.Caption)}</span></label>`;
      case 'Frame':
        return `<div${common} role="group"><span class="zub-frame-caption">` +
          `${escapeHtml(d.Caption)}</span>${children}</div>`;
      case 'PictureBox': {
        // An image named by what it shows; one that takes a click a button, focused by the Tab
        // key when the core makes it a stop, and by the page alone otherwise (the overlay).
        const clicks = layout.clickable.has(d.Name);
        let a = ` role="${clicks ? 'button' : 'img'}"`;
        if (layout.pictures[d.Name]) a += ` aria-label="${escapeHtml(layout.pictures[d.Name])}"`;
        if (clicks) a += stop || ' tabindex="-1"';
        const size = look.AutoSize ? view.rect.slice(2) : null;
        return `<div${common}${a}>${look.Picture ? picture(look.Picture, size) : ''}${children}</div>`;
      }
      case 'Line': {
        const b = lineBox(view);
        const stroke = look.BorderColor ? colour(look.BorderColor) : 'currentColor';
        return `<svg${common} viewBox="0 0 ${b.width} ${b.height}"><line stroke="${stroke}"` +
          ` stroke-width="1" x1="${b.x1}" y1="${b.y1}" x2="${b.x2}" y2="${b.y2}"/></svg>`;
      }
      case 'SSTab':
        return `<div${common}>${children}</div>`;
      default:
        return `<div${common}>${children}</div>`;
    }
  }

  // The tab control's pages (each holding its controls) and, above them, the strip of captions.
  function tabControlInside(d, pageMarkup) {
    const pages = d.TabCaptions.map((caption, page) =>
      `<div class="zub-page" role="tabpanel" aria-labelledby="zub-tab-${page}" data-page="${page}"` +
      `${page === d.Value ? '' : ' hidden'}>${pageMarkup(page)}</div>`).join('');
    const tabs = d.TabCaptions.map((caption, page) =>
      `<div class="zub-tab-caption" role="tab" id="zub-tab-${page}" data-page="${page}"` +
      ` aria-selected="${page === d.Value}" tabindex="${page === d.Value ? 1 : -1}">` +
      `${escapeHtml(caption)}</div>`).join('');
    return `${pages}<div class="zub-tabs" role="tablist">${tabs}</div>`;
  }

  // The Tab order as tabindex values: the current page's caption is 1, the stops follow.
  function tabIndexes(tabOrder) {
    const index = new Map();
    let next = 1;
    for (const stops of tabOrder || []) for (const name of stops) index.set(name, ++next);
    return index;
  }

  // The whole window: #form1 and everything in it, hidden until the page has its model running.
  // layout: what the core says of the window as a whole (the stacking layers, the Tab order, the
  // names of the text boxes and of the pictures, the pictures that take a click), when it is
  // known.
  function windowMarkup(descriptions, coreLayout) {
    const layout = {
      views: coreLayout.views,
      names: (coreLayout && coreLayout.names) || {},
      pictures: (coreLayout && coreLayout.pictures) || {},
      clickable: new Set((coreLayout && coreLayout.clickable) || []),
      tabIndex: tabIndexes(coreLayout && coreLayout.tabOrder),
    };
    const children = new Map();
    for (const d of descriptions) {
      if (!children.has(d.Container)) children.set(d.Container, []);
      children.get(d.Container).push(d);
    }
    const inside = (container) =>
      (children.get(container) || [])
        .map((d) => {
          if (d.Kind === 'SSTab') {
            return control(d, tabControlInside(d, (page) => inside(`${d.Name}:${page}`)), layout);
          }
          return control(d, inside(d.Name), layout);
        })
        .join('');
    return `<div id="form1" data-control="Form1" class="zub-starting">${inside('Form1')}</div>`;
  }

  Object.assign(exports, { colour, palette, box, lineBox, windowMarkup, DISABLED_TEXT });
})(typeof module === 'object' && module.exports ? module.exports : (window.ZubRender = {}));
