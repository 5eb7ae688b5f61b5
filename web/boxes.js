// The page's message boxes: modal dialogs shown one after another, each with the one button
// whose text the core gives.
'use strict';

(() => {
  const ICONS = {
    warning:
      '<svg viewBox="0 0 32 32" width="32" height="32" aria-hidden="true">' +
      '<path d="M16 2 L31 29 H1 Z" fill="#f4c21b" stroke="#8a6a00" stroke-width="1.2" ' +
      'stroke-linejoin="round"/><rect x="14.5" y="10" width="3" height="11" rx="1" ' +
      'fill="#222"/><circle cx="16" cy="25" r="1.8" fill="#222"/></svg>',
    question:
      '<svg viewBox="0 0 32 32" width="32" height="32" aria-hidden="true">' +
      '<circle cx="16" cy="16" r="14.5" fill="#2f6fd0" stroke="#1b4a94" stroke-width="1.2"/>' +
      '<path d="M11.5 12.2a4.6 4.6 0 1 1 6.6 4.1c-1.3.7-2.1 1.5-2.1 3v.9" fill="none" ' +
      'stroke="#fff" stroke-width="3" stroke-linecap="round"/><circle cx="16" cy="24.6" r="1.9" ' +
      'fill="#fff"/></svg>',
    none: '',
  };

  // Shows boxes one after another, each modal: nothing else on the page reacts while one is open.
  const boxes = {
    button: '',  // the text of the one button, as the core gives it
    queue: [],
    dialog: null,
    after: null,
    show(messages, after) {
      this.queue.push(...messages);
      if (after) this.after = after;
      if (!this.dialog || !this.dialog.open) this.next();
    },
    build() {
      const d = document.createElement('dialog');
      d.className = 'zub-box';
      d.innerHTML =
        '<h1 class="zub-box-title"></h1><div class="zub-box-body"><span class="zub-box-icon">' +
        '</span><p class="zub-box-text"></p></div><div class="zub-box-buttons">' +
        '<button type="button" class="zub-box-ok"></button></div>';
      d.setAttribute('aria-labelledby', 'zub-box-title');
      d.querySelector('.zub-box-title').id = 'zub-box-title';
      d.querySelector('.zub-box-text').id = 'zub-box-text';
      d.setAttribute('aria-describedby', 'zub-box-text');
      d.querySelector('.zub-box-ok').textContent = this.button;
      d.querySelector('.zub-box-ok').addEventListener('click', () => d.close());
      d.addEventListener('close', () => this.next());
      document.body.append(d);
      this.dialog = d;
    },
    next() {
      const m = this.queue.shift();
      if (!m) {
        const after = this.after;
        this.after = null;
        if (after) after();
        return;
      }
      if (!this.dialog) this.build();
      const d = this.dialog;
      d.querySelector('.zub-box-title').textContent = m.title;
      d.querySelector('.zub-box-text').textContent = m.text;
      const icon = d.querySelector('.zub-box-icon');
      icon.dataset.icon = m.icon;
      icon.innerHTML = ICONS[m.icon] || '';
      d.showModal();
      d.querySelector('.zub-box-ok').focus();
    },
    get open() {
      return !!(this.dialog && this.dialog.open);
    },
  };

  window.ZubBoxes = boxes;
})();
