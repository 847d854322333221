// The browser module under node against the native library: for every
// example the frame drawn right after loading is the same call by call,
// and the document saved then has the same bytes; scripts of the
// construction language give the same answers and the same documents.
// node engine.test.js ENGINE.js NATIVE_FRAME_TOOL EXAMPLES_DIR
'use strict';
const { test } = require('node:test');
const assert = require('node:assert');
const fs = require('node:fs');
const path = require('node:path');
const os = require('node:os');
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

test('scripts: the same answer keys and the same documents as the native library', async () => {
  const scripts = [
    'cube ABCD-A1B1C1D1 edge 2\nmeasure AC1\nsegment AC1, BD1\nO = intersect(AC1, BD1)\nmeasure OA\nmeasure angle(AC1, ABCD)\n',
    '正方体 ABCD-A1B1C1D1 棱长 2\nE = 中点(B, B1)\n度量 夹角(AE, BC1)\n度量 距离(AE, BC1)\n',
    'A = (0, 0, 0)\nB = (2, 0, 0)\nC = (2, 2, 0)\nP = (0, 0, 2)\nsolid PABC\nmeasure volume(P-ABC)\nmeasure dihedral(P-BC-A)\n',
  ];
  for (const script of scripts) {
    const engine = await Engine.create(require(path.resolve(enginePath)));
    const file = path.join(os.tmpdir(), `stereon-script-${process.pid}.txt`);
    fs.writeFileSync(file, script);
    const expected = JSON.parse(execFileSync(nativeTool, ['--script', file]).toString());
    fs.rmSync(file);
    assert.deepStrictEqual(engine.run(script), expected.answer, script);
    assert.strictEqual(Buffer.from(engine.save(), 'utf8').toString('hex'), expected.saved, script);
  }
  const engine = await Engine.create(require(path.resolve(enginePath)));
  const before = engine.save();
  const bad = engine.run('cube ABCD-A1B1C1D1 edge 2\ncube KLM-K1L1M1 edge 2\n');
  assert.strictEqual(bad.error.line, 2);
  assert.ok(bad.error.message.length > 0);
  assert.strictEqual(engine.save(), before);
});
