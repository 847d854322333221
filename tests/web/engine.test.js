// The browser module under node against the native library: for every
// example the frame drawn right after loading is the same call by call,
// and the document saved then has the same bytes.
// node engine.test.js ENGINE.js NATIVE_FRAME_TOOL EXAMPLES_DIR
'use strict';
const test = require('node:test');
const assert = require('node:assert');
const fs = require('node:fs');
const path = require('node:path');
const { execFileSync } = require('node:child_process');
const { Engine } = require('../../web/page/engine-api.js');

const [enginePath, nativeTool, examplesDir] = process.argv.slice(2);
const examples = fs.readdirSync(examplesDir).filter((f) => f.endsWith('.stn')).sort();

function native(file) {
  return JSON.parse(execFileSync(nativeTool, [file], { maxBuffer: 1 << 28 }).toString());
}

test('the module loads and has examples to compare', async () => {
  assert.ok(examples.length > 0);
});

test('every example: the same frame and the same saved bytes as the native library', async () => {
  const engine = await Engine.create(require(path.resolve(enginePath)));
  for (const name of examples) {
    const file = path.join(examplesDir, name);
    const bytes = fs.readFileSync(file);
    const expected = native(file);
    assert.strictEqual(engine.load(bytes), 1, name);
    assert.deepStrictEqual(engine.documentFrame(), expected.frame, name);
    const saved = Buffer.from(engine.save(), 'utf8');
    assert.strictEqual(saved.toString('hex'), expected.saved, name);
  }
});

test('documentFrame draws the document as loaded, whatever the view turned to since', async () => {
  // documentFrame draws the document as loaded, whatever the page did since.
  const engine = await Engine.create(require(path.resolve(enginePath)));
  const file = path.join(examplesDir, examples[0]);
  const expected = native(file);
  assert.strictEqual(engine.load(fs.readFileSync(file)), 1);
  engine.setView(300, 200);
  engine.panBy(7, -3);
  engine.frame();
  assert.deepStrictEqual(engine.documentFrame(), expected.frame);
  const view = engine.view();
  assert.strictEqual(view.azimuth, 300);
  assert.strictEqual(view.elevation, 200);
});

test('bad input is refused and the figure stays', async () => {
  const engine = await Engine.create(require(path.resolve(enginePath)));
  const file = path.join(examplesDir, examples[0]);
  assert.strictEqual(engine.load(fs.readFileSync(file)), 1);
  const before = engine.save();
  for (const bad of ['', 'not a document', before.slice(0, before.length >> 1)]) {
    assert.strictEqual(engine.load(bad), 0, JSON.stringify(bad.slice(0, 20)));
    assert.strictEqual(engine.save(), before);
  }
});
