// The page's multi-line text box: an editing host for plain text (<zub-textarea>), which the
// browser lays out far faster than a <textarea> for the coil search's long lists.
'use strict';

(() => {
  // A multi-line text box, as render.js writes it: an editing host for plain text that answers as
  // a text area does (value, disabled, tabIndex). While disabled it is neither editable nor a Tab
  // stop; its place in the Tab order is kept in data-tab-index.
  class MultiLineText extends HTMLElement {
    connectedCallback() {
      this.refresh();
    }

    // An editing host shows no empty line after a last line end: the browser ends such a text
    // with one more line end (or a <br>), which is not part of the value. The value written here
    // is kept in the same form, so that reading it back gives it unchanged.
    get value() {
      const shown = this.childElementCount === 0 ? this.textContent : this.innerText;
      return shown.endsWith('\n') ? shown.slice(0, -1) : shown;
    }

    set value(text) {
      const value = String(text);
      this.textContent = value.endsWith('\n') ? `${value}\n` : value;
    }

    get disabled() {
      return this.hasAttribute('disabled');
    }

    set disabled(off) {
      if (!!off === this.disabled) return;
      this.toggleAttribute('disabled', !!off);
      this.refresh();
    }

    get tabIndex() {
      return this.dataset.tabIndex === undefined ? super.tabIndex : Number(this.dataset.tabIndex);
    }

    set tabIndex(index) {
      this.dataset.tabIndex = String(index);
      this.refresh();
    }

    refresh() {
      const set = (name, value) => {
        if (value === null) this.removeAttribute(name);
        else if (this.getAttribute(name) !== value) this.setAttribute(name, value);
      };
      const off = this.disabled;
      if (off && this.contains(document.activeElement)) this.blur();
      set('contenteditable', off ? null : EDITING);
      set('tabindex', off ? null : this.dataset.tabIndex ?? this.getAttribute('tabindex'));
      set('aria-disabled', off ? 'true' : null);
    }
  }
  // What makes it editable: plain text only where the browser knows that (else pasted text
  // could bring markup in; the value is still the text as shown).
  const EDITING = (() => {
    try {
      document.createElement('div').contentEditable = 'plaintext-only';
      return 'plaintext-only';
    } catch {
      return 'true';
    }
  })();
  if (!customElements.get('zub-textarea')) customElements.define('zub-textarea', MultiLineText);
})();
