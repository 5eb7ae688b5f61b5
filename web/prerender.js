// Writes the site's index.html with the window already in it, and with its style sheet and scripts
// in it too. The page's own module (zub.js and zub.wasm: the model and its binding) runs here
// under Node and gives the window at its design-time values after Load and what the core says of
// it as a whole (stacking, Tab order, names, the pictures that take a click); render.js turns that into markup. The browser parses
// the window while the module compiles, with nothing else to fetch first, and the page only takes
// the elements up and shows them once its own model runs.
//   node prerender.js SITE_DIR SOURCE_DIR
// (reads SOURCE_DIR/index.html and the files it links, from SOURCE_DIR or else SITE_DIR, and
// SITE_DIR/zub.wasm; writes SITE_DIR/index.html)
'use strict';

const fs = require('fs');
const path = require('path');

const [site, source] = process.argv.slice(2);
const fileOf = (name) => {
  const own = path.join(source, name);
  return fs.existsSync(own) ? own : path.join(site, name);
};
const ZubModule = require(path.resolve(site, 'zub.js'));
const { windowMarkup } = require(path.resolve(source, 'render.js'));

// Node's fetch() cannot read a file path: the module is handed over compiled.
const bytes = fs.readFileSync(path.join(site, 'zub.wasm'));
const instantiateWasm = (imports, done) => {
  WebAssembly.instantiate(bytes, imports).then((r) => done(r.instance, r.module));
  return {};
};

// The page with its style sheet and its deferred scripts in it: the scripts, in their order, at
// the end of the body, where the document they wait for has been parsed.
function inlined(page) {
  const scripts = [];
  const withoutScripts = page.replace(/<script src="([^"]+)" defer><\/script>\n/g, (tag, name) => {
    scripts.push(fs.readFileSync(fileOf(name), 'utf8'));
    return '';
  });
  const withStyle = withoutScripts.replace(/<link rel="stylesheet" href="([^"]+)">/g,
    (tag, name) => `<style>\n${fs.readFileSync(fileOf(name), 'utf8')}</style>`);
  const body = scripts.map((s) => `<script>\n${s.replace(/<\/script/gi, '<\\/script')}\n</script>\n`);
  return withStyle.replace('</body>', `${body.join('')}</body>`);
}

ZubModule({ instantiateWasm }).then((M) => {
  const text = (ptr) => M.UTF8ToString(ptr);
  const request = (line) => {
    const size = M.lengthBytesUTF8(line) + 1;
    const ptr = M._malloc(size);
    M.stringToUTF8(line, ptr, size);
    const reply = text(M._zub_request(ptr));
    M._free(ptr);
    return reply.trim();
  };
  M._zub_start(0);
  const dump = JSON.parse(request('{"op":"dump"}'));
  if (!Array.isArray(dump.controls)) throw new Error('the model gave no dump');
  const layout = { ...JSON.parse(text(M._zub_layout())), ...JSON.parse(text(M._zub_look())) };

  const page = fs.readFileSync(path.join(source, 'index.html'), 'utf8');
  const marker = '<body>\n';
  if (!page.includes(marker)) throw new Error('index.html has no <body>');
  // What the page takes the elements up with: each control's properties and the part of its look
  // that the page reads again when the model changes it. "</" may not appear inside a script.
  const kept = ['ForeColor', 'MultiLine', 'AutoSize'];
  const controls = dump.controls.map(({ Look, TabCaptions, ...properties }) => ({
    ...properties,
    Look: Object.fromEntries(kept.filter((k) => Look && k in Look).map((k) => [k, Look[k]])),
  }));
  const design = JSON.stringify({ controls, tabOrder: layout.tabOrder }).replace(/<\//g, '<\\/');
  fs.writeFileSync(
    path.join(site, 'index.html'),
    inlined(page).replace(
      marker,
      `${marker}${windowMarkup(dump.controls, layout)}\n` +
        `<script type="application/json" id="zub-design">${design}</script>\n`));
});
