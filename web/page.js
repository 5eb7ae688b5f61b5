// The browser edition's window: the form model (the C++ core and the driver's session, compiled to
// WebAssembly in zub.wasm) rendered into the page from its design tables, and user actions fed
// back to it as the model's events. Nothing here knows a page or a control by name except the tab
// control: every control is built from the model's description of it.
'use strict';

(() => {
  const root = document.documentElement;
  // Begun by index.html before anything else loads: the module's compilation and the answer to
  // whether this page is the only running copy.
  const boot = window.zubBoot;
  const { colour, palette, box, lineBox, windowMarkup, DISABLED_TEXT } = window.ZubRender;
  // The calls into the module (model.js) and the message boxes (boxes.js); the multi-line text
  // boxes are editing-host.js's.
  const { bind: bindModel, messagesOf } = window.ZubModel;
  const boxes = window.ZubBoxes;

  let resolveReady;
  const zub = {
    ready: new Promise((resolve) => {
      resolveReady = resolve;
    }),
    // One driver request line in, the lines zub-script writes for it out, on the model the page
    // shows; what the request changed shows on the page at once. Its message boxes are returned
    // as lines, not shown.
    request(line) {
      if (!model) throw new Error('ZUB is not running');
      const lines = model.request(String(line));
      if (view) view.sync();
      return lines;
    },
    // The core's Tab stops of a tab page, by control name.
    tabOrder(page) {
      return view ? [...view.tabOrder[page]] : [];
    },
    // What the core says of the window's look (the page shows it so): {"palette": {system colour
    // role or "GreyedText": "#rrggbb"}, "pictures": {control: its accessible name},
    // "clickable": [picture boxes that take a click], "overlay": [controls that keep the keyboard
    // while shown]}.
    look() {
      if (!model) throw new Error('ZUB is not running');
      return model.look();
    },
    // The presenter's view of every control, by name, as the page draws it.
    views() {
      if (!model) throw new Error('ZUB is not running');
      return model.layout().views;
    },
  };
  window.zub = zub;

  let model = null;  // the calls into the WebAssembly module
  let view = null;   // the window on the page

  // ---- The window ------------------------------------------------------------------------------

  class View {
    // Takes up the window's elements (form: #form1 as render.js wrote it) for the controls the
    // model describes (descriptions: the driver's dump); tabOrder: the core's Tab stops of each
    // page, when the markup has them already (else applyLayout completes the window).
    constructor(form, descriptions, tabOrder) {
      this.form = form;
      this.tabOrder = tabOrder || [];
      this.tabOrderStart = 1;
      this.controls = new Map();  // name -> {d: description, look, el, input, caption, line}
      const elements = new Map();
      for (const el of form.querySelectorAll('[data-control]')) elements.set(el.dataset.control, el);
      for (const d of descriptions) {
        const el = elements.get(d.Name);
        if (!el) continue;
        const entry = { d, look: d.Look || {}, el, input: null, caption: null };
        switch (d.Kind) {
          case 'TextBox':
            entry.input = el;
            break;
          case 'CommandButton':
            entry.input = el;
            entry.picture = el.classList.contains('zub-pictured');
            break;
          case 'OptionButton':
          case 'CheckBox':
            entry.input = el.querySelector('input');
            entry.caption = el.querySelector('span');
            break;
          case 'Frame':
            entry.caption = el.querySelector('.zub-frame-caption');
            break;
          case 'Line':
            entry.line = el.querySelector('line');
            break;
          default:
            break;
        }
        this.controls.set(d.Name, entry);
      }
      this.overlays = new Set();  // the controls that keep the keyboard while shown
      this.pictureNames = {};
      this.tabs = [...form.querySelectorAll('[role="tab"]')];
      this.pages = [...form.querySelectorAll('.zub-page')];
      this.wire();
    }

    // Shows a control's run-time properties, in the presenter's view of it.
    apply(entry, s, view) {
      if (view) entry.view = view;
      const { el, look } = entry;
      entry.d = { ...entry.d, ...s };
      const d = entry.d;
      switch (d.Kind) {
        case 'TextBox': {
          const text = look.MultiLine ? d.Text.replace(/\r\n/g, '\n') : d.Text;
          if (el.value !== text) el.value = text;
          el.disabled = !d.Enabled;
          break;
        }
        case 'Label':
          el.textContent = d.Caption;
          el.classList.toggle('zub-disabled', !d.Enabled);
          if (!d.Enabled) el.style.setProperty('color', DISABLED_TEXT, 'important');
          else if (el.style.getPropertyPriority('color')) {
            el.style.removeProperty('color');
            if (look.ForeColor) el.style.color = colour(look.ForeColor);
          }
          break;
        case 'CommandButton':
          if (!entry.picture) el.textContent = d.Caption;
          el.disabled = !d.Enabled;
          break;
        case 'OptionButton':
        case 'CheckBox':
          entry.caption.textContent = d.Caption;
          entry.input.checked = !!d.Value;
          entry.input.disabled = !d.Enabled;
          el.classList.toggle('zub-disabled', !d.Enabled);
          break;
        case 'Frame':
          entry.caption.textContent = d.Caption;
          el.classList.toggle('zub-disabled', !d.Enabled);
          break;
        case 'PictureBox':
          if (this.pictureNames[d.Name]) el.setAttribute('aria-label', this.pictureNames[d.Name]);
          break;
        case 'SSTab':
          this.showPage(d.Value);
          break;
        default:
          break;
      }
      for (const [property, value] of Object.entries(box(d, look, entry.view))) {
        el.style.setProperty(property, value);
      }
      if (d.Kind === 'Line') {
        const b = lineBox(entry.view);
        el.setAttribute('viewBox', `0 0 ${b.width} ${b.height}`);
        for (const end of ['x1', 'y1', 'x2', 'y2']) entry.line.setAttribute(end, b[end]);
      }
      if (d.Kind !== 'Line') {
        if (d.ToolTipText) el.title = d.ToolTipText;
        else el.removeAttribute('title');
        if (entry.picture && this.pictureNames[d.Name]) {
          el.setAttribute('aria-label', this.pictureNames[d.Name]);
        }
      }
      el.hidden = !d.Visible;
    }

    // What the core says of the window's look as a whole (zub_look): the names of the pictures,
    // and the overlay, which holds the keyboard while shown (the change sets move the focus to it
    // and back).
    useLook({ pictures, overlay }) {
      Object.assign(this.pictureNames, pictures || {});
      for (const name of overlay || []) this.overlays.add(name);
    }

    // The overlay shown now, if one is.
    shownOverlay() {
      for (const name of this.overlays) {
        const entry = this.controls.get(name);
        if (entry && !entry.el.hidden && entry.el.checkVisibility()) return entry;
      }
      return null;
    }

    // The element that takes the focus for a control: its input, or a picture that takes a click.
    focusTarget(entry) {
      if (entry.input) return entry.input;
      return entry.el.getAttribute('role') === 'button' ? entry.el : null;
    }

    currentPage() {
      return Math.max(0, this.tabs.findIndex((t) => t.getAttribute('aria-selected') === 'true'));
    }

    // The next page (step 1) or the previous one (-1), and the focus where the core says.
    stepPage(step) {
      const focus = document.activeElement;
      const from = this.pages.some((p) => p.contains(focus)) ? 'page' :
        this.tabs.includes(focus) ? 'strip' : 'elsewhere';
      const after = model.step(step, from);
      this.selectPage(after.page);
      if (after.to === 'control') {
        const entry = this.controls.get(after.control);
        const target = entry && this.focusTarget(entry);
        if (target) target.focus();
      } else if (after.to === 'strip') {
        this.tabs[after.page].focus();
      }
    }

    showPage(page) {
      this.tabs.forEach((tab, i) => {
        const current = i === page;
        tab.setAttribute('aria-selected', String(current));
        this.pages[i].hidden = !current;
      });
      this.showTabStop();
    }

    // How the controls stack (each container's own layers; in one layer, later controls lie
    // above earlier ones), the Tab order (the tab strip, then each page's stops in turn) and the
    // spoken names of the text boxes, as the core works them out.
    applyLayout({ layers, tabOrder, names, pictures }) {
      for (const [name, layer] of Object.entries(layers || {})) {
        const entry = this.controls.get(name);
        if (entry) entry.el.style.zIndex = String(layer);
      }
      if (tabOrder) {
        this.tabOrder = tabOrder;
        let index = 1;  // the current page's caption
        for (const stops of tabOrder) {
          for (const name of stops) {
            const entry = this.controls.get(name);
            const target = entry && this.focusTarget(entry);
            if (target) target.tabIndex = ++index;
          }
        }
        this.tabOrderStart = 1;
        this.showTabStop();
      }
      for (const [name, spoken] of Object.entries(names || {})) {
        const entry = this.controls.get(name);
        if (entry && entry.input) entry.input.setAttribute('aria-label', spoken);
      }
      if (pictures) {
        Object.assign(this.pictureNames, pictures);
        for (const [name, spoken] of Object.entries(pictures)) {
          const entry = this.controls.get(name);
          if (entry) entry.el.setAttribute('aria-label', spoken);
        }
      }
    }

    showTabStop() {
      for (const tab of this.tabs) {
        tab.tabIndex = tab.getAttribute('aria-selected') === 'true' ? this.tabOrderStart || 0 : -1;
      }
    }

    // Shows every control the model wrote since the last call, and moves the focus where a
    // handler asked for it.
    sync() {
      const s = model.sync();
      for (const state of s.controls) {
        const entry = this.controls.get(state.Name);
        if (entry) this.apply(entry, state, s.views && s.views[state.Name]);
      }
      if (s.names || s.tabOrder || s.pictures) this.applyLayout(s);
      if (s.focus) {
        const entry = this.controls.get(s.focus);
        const target = entry && (entry.input || entry.el);
        if (target && target.focus) target.focus();
      }
    }

    // Runs one user action on the model, shows what it changed, then its message boxes.
    dispatch(request, also) {
      if (boxes.open || model.ended()) return;
      const lines = model.request(JSON.stringify(request));
      this.sync();
      if (also) also();
      const messages = messagesOf(lines);
      if (messages.length > 0) boxes.show(messages, () => this.afterBoxes());
      else this.afterBoxes();
    }

    afterBoxes() {
      if (model.ended()) {
        this.form.remove();
        root.dataset.zub = 'ended';
      }
    }

    // The control an element belongs to, going out through the labels that lie on a picture.
    controlOf(target) {
      for (let el = target; el && el !== this.form; el = el.parentElement) {
        const name = el.dataset && el.dataset.control;
        if (name) {
          const entry = this.controls.get(name);
          if (entry && entry.d.Kind !== 'Label' && entry.d.Kind !== 'Line') return entry;
        }
      }
      return null;
    }

    wire() {
      const form = this.form;
      form.addEventListener('click', (e) => {
        const tab = e.target.closest && e.target.closest('[role="tab"]');
        if (tab) {
          this.selectPage(Number(tab.dataset.page));
          return;
        }
        const entry = this.controlOf(e.target);
        if (!entry) return;
        const kind = entry.d.Kind;
        if (kind === 'OptionButton' || kind === 'CheckBox') {
          // The label's click reaches the mark as a second click: take the mark's only.
          if (e.target !== entry.input) return;
        } else if (kind !== 'CommandButton' && kind !== 'PictureBox') {
          return;
        }
        // The mark shows the model's value whatever the click did to it.
        this.dispatch({ op: 'click', name: entry.d.Name }, () => {
          if (entry.input && entry.input.type !== 'text') entry.input.checked = !!entry.d.Value;
        });
      });
      form.addEventListener('input', (e) => {
        const entry = this.controlOf(e.target);
        if (!entry || entry.d.Kind !== 'TextBox') return;
        model.request(JSON.stringify({ op: 'set', name: entry.d.Name, prop: 'Text', value: e.target.value }));
        this.sync();
      });
      form.addEventListener('keyup', (e) => {
        if (e.isComposing) return;
        const entry = this.controlOf(e.target);
        if (!entry || entry.d.Kind !== 'TextBox') return;
        this.dispatch({ op: 'keyup', name: entry.d.Name, key: keyCode(e), shift: shiftState(e) });
      });
      form.addEventListener('keydown', (e) => {
        const tab = e.target.closest && e.target.closest('[role="tab"]');
        if (!tab) return;
        const page = Number(tab.dataset.page);
        const count = this.tabs.length;
        let to = -1;
        if (e.key === 'ArrowRight') to = (page + 1) % count;
        else if (e.key === 'ArrowLeft') to = (page + count - 1) % count;
        else if (e.key === 'Home') to = 0;
        else if (e.key === 'End') to = count - 1;
        if (to < 0) return;
        e.preventDefault();
        this.selectPage(to);
        this.tabs[to].focus();
      });
      // Every key pressed in the window goes to the core's keyboard policy first: it steps the
      // pages, clicks a picture or the overlay, or holds the key while the overlay is shown.
      document.addEventListener('keydown', (e) => {
        if (boxes.open || e.isComposing || root.dataset.zub !== 'ready') return;
        if (!form.contains(e.target) && e.target !== document.body) return;
        const entry = form.contains(e.target) ? this.controlOf(e.target) : null;
        const answer = model.key(entry ? entry.d.Name : '', keyCode(e), shiftState(e), e.repeat);
        if (answer.act === 'pass') return;
        e.preventDefault();
        e.stopPropagation();
        const overlay = this.shownOverlay();
        if (overlay && document.activeElement !== overlay.el) overlay.el.focus();
        if (answer.act === 'step') this.stepPage(answer.step);
        else if (answer.act === 'click') this.dispatch({ op: 'click', name: answer.target });
      }, true);
      form.addEventListener('focusin', (e) => {
        const entry = this.controlOf(e.target);
        if (entry) model.noteFocus(entry.d.Name);
      });
    }

    selectPage(page) {
      this.dispatch({ op: 'page', index: page });
    }
  }

  // The key code a KeyUp handler receives is the browser's keyCode, which numbers the keys by the
  // same virtual-key table as the program's codes (13 for either Enter key, a letter's capital,
  // a digit's own code, ...).
  const keyCode = (e) => e.keyCode || 0;
  const shiftState = (e) => (e.shiftKey ? 1 : 0) | (e.ctrlKey ? 2 : 0) | (e.altKey ? 4 : 0);

  // ---- Start -----------------------------------------------------------------------------------

  // The module index.html began compiling, instantiated with the runtime's imports.
  function instantiate(imports, done) {
    boot.module
      .then((module) => WebAssembly.instantiate(module, imports).then((i) => done(i, module)));
    return {};
  }

  function start(M, only) {
    model = bindModel(M);
    const loadLines = model.start(!only);
    // The program's own palette, as the core gives it, for the window and its message boxes.
    const look = model.look();
    boxes.button = look.messageButton;
    for (const [property, value] of palette(look.palette)) root.style.setProperty(property, value);
    if (model.ended()) {
      endAsSecondCopy(loadLines);
      return;
    }
    if (early) {
      view = early;  // the markup shows the model as it is now, stacking, order and names included
    } else {
      const layout = { ...model.layout(), ...look };
      view = built(JSON.parse(model.request('{"op":"dump"}')[0]).controls, layout);
      model.sync();
      view.applyLayout(layout);
    }
    view.useLook(look);
    view.form.classList.remove('zub-starting');
    root.dataset.zub = 'ready';
    resolveReady();
    if (messagesOf(loadLines).length > 0) boxes.show(messagesOf(loadLines));
    // What the first action would otherwise do first: the model works out which captions name
    // which text boxes.
    setTimeout(() => view.sync(), 0);
    // The offline copy is made once the page has everything it shows.
    if ('serviceWorker' in navigator) {
      const register = () => navigator.serviceWorker.register('sw.js').catch(() => {});
      if (document.readyState === 'complete') register();
      else window.addEventListener('load', register, { once: true });
    }
  }

  // Another copy runs: its box, and then no calculator.
  function endAsSecondCopy(loadLines) {
    const form = view ? view.form : early && early.form;
    if (form) form.remove();
    root.dataset.zub = 'second-instance';
    boxes.show(messagesOf(loadLines));
  }

  // The window built here, from the model's description of its controls.
  function built(descriptions, layout) {
    const holder = document.createElement('div');
    holder.innerHTML = windowMarkup(descriptions, layout);
    const form = holder.firstElementChild;
    document.body.append(form);
    return new View(form, descriptions);
  }

  window.addEventListener('pageshow', (e) => {
    if (e.persisted) window.location.reload();  // back from the page cache: the lock was let go
  });

  // The window at its design-time values after Load, as the build wrote it into the page from
  // the model (hidden until the model runs here).
  const design = document.getElementById('zub-design');
  const form = document.getElementById('form1');
  const prerendered = design && form ? JSON.parse(design.textContent) : null;
  const early = prerendered ? new View(form, prerendered.controls, prerendered.tabOrder) : null;

  // The model starts once the module is loaded and the lock has answered, or, with no running
  // copy's note, at once as the only copy; should another copy hold the lock after all (two
  // opened at one moment), it starts again as the second.
  let answer = null;
  boot.onlyInstance.then((only) => {
    answer = only;
  });
  ZubModule({ instantiateWasm: instantiate }).then((M) => {
    if (answer === null && boot.likelyOnly) {
      start(M, true);
      boot.onlyInstance.then((only) => {
        if (!only && !model.ended()) endAsSecondCopy(model.start(true));
      });
    } else {
      boot.onlyInstance.then((only) => start(M, only));
    }
  });
})();
