// The figure pages in Debian's chromium, headless, opened from file:// with
// every other request refused: each example's page gives documentFrame()
// equal to the native library's frame and save() its bytes; a drag turns,
// the wheel and a pinch zoom, two fingers pan, a click runs a button.
// node browser.test.js STEREON NATIVE_FRAME_TOOL EXAMPLES_DIR
'use strict';
const { test, before, after } = require('node:test');
const assert = require('node:assert');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { execFileSync } = require('node:child_process');
const puppeteer = require('puppeteer-core');

const [stereon, nativeTool, examplesDir] = process.argv.slice(2);
const CHROMIUM = process.env.STEREON_CHROMIUM || '/usr/bin/chromium';
const MAX_PAGE_BYTES = 2 * 1024 * 1024;
const examples = fs.readdirSync(examplesDir).filter((f) => f.endsWith('.stn')).sort();
const work = fs.mkdtempSync(path.join(os.tmpdir(), 'stereon-web-'));
let browser;

function exportPage(name) {
  const out = path.join(work, name.replace(/\.stn$/, '.html'));
  execFileSync(stereon, ['--export', out, path.join(examplesDir, name)],
    { env: { ...process.env, QT_QPA_PLATFORM: 'offscreen' } });
  return out;
}

// A page on `file` with the network cut; `refused` collects what it asked for anyway.
async function open(file) {
  const page = await browser.newPage();
  await page.setViewport({ width: 800, height: 600 });
  const refused = [];
  const errors = [];
  page.on('pageerror', (e) => errors.push(String(e)));
  await page.setRequestInterception(true);
  page.on('request', (request) => {
    const url = request.url();
    if (url.startsWith('file:') || url.startsWith('data:') || url.startsWith('blob:')) request.continue();
    else { refused.push(url); request.abort(); }
  });
  await page.goto('file://' + file);
  await page.evaluate(() => window.stereon.ready);
  return { page, refused, errors };
}

before(async () => {
  browser = await puppeteer.launch({
    executablePath: CHROMIUM, headless: true, protocolTimeout: 30000,
    args: ['--no-sandbox', '--disable-gpu', '--disable-dev-shm-usage'],
  });
});
after(async () => {
  if (browser) await browser.close();
  fs.rmSync(work, { recursive: true, force: true });
});

test('every example: a page under 2 MB, frame-equal to the native library, its bytes saved back', async () => {
  assert.ok(examples.length > 0);
  for (const name of examples) {
    const file = exportPage(name);
    assert.ok(fs.statSync(file).size <= MAX_PAGE_BYTES, `${name}: ${fs.statSync(file).size} bytes`);
    const expected = JSON.parse(execFileSync(nativeTool, [path.join(examplesDir, name)], { maxBuffer: 1 << 28 }));
    const { page, refused, errors } = await open(file);
    assert.deepStrictEqual(await page.evaluate(() => window.stereon.documentFrame()), expected.frame, name);
    // load() takes a document as it is, view included, so save() gives its
    // bytes back (before a frame of a running rotation moves anything).
    const text = Buffer.from(expected.saved, 'hex').toString('utf8');
    assert.deepStrictEqual(await page.evaluate((t) => [window.stereon.load(t), window.stereon.save()], text),
      [1, text], name);
    assert.deepStrictEqual(await page.evaluate(() => window.stereon.documentFrame()), expected.frame, name);
    assert.deepStrictEqual(refused, [], name);
    assert.deepStrictEqual(errors, [], name);
    await page.close();
  }
});

test('a drag turns the view, the wheel and a pinch zoom, two fingers pan', async () => {
  const { page } = await open(exportPage('cube-diagonals.stn'));
  const view = () => page.evaluate(() => window.stereon.view());
  const start = await view();
  await page.mouse.move(600, 400);
  await page.mouse.down();
  await page.mouse.move(640, 420, { steps: 4 });
  await page.mouse.up();
  const turned = await view();
  // Half a degree per pixel, the figure following the hand.
  assert.strictEqual(turned.azimuth, (start.azimuth - 5 * 40 + 3600) % 3600);
  assert.strictEqual(turned.elevation, start.elevation + 5 * 20);

  await page.mouse.move(400, 300);
  await page.mouse.wheel({ deltaY: -100 });
  const wheeled = await view();
  assert.ok(wheeled.unitX > turned.unitX, JSON.stringify([turned, wheeled]));

  const cdp = await page.createCDPSession();
  const touch = (type, points) => cdp.send('Input.dispatchTouchEvent', {
    type, touchPoints: points.map(([x, y], id) => ({ x, y, id })),
  });
  await touch('touchStart', [[350, 300], [450, 300]]);
  await touch('touchMove', [[300, 300], [500, 300]]);
  await touch('touchEnd', []);
  const pinched = await view();
  assert.ok(pinched.unitX > wheeled.unitX * 1.5, JSON.stringify([wheeled, pinched]));
  assert.strictEqual(pinched.azimuth, wheeled.azimuth);

  await touch('touchStart', [[300, 300], [400, 300]]);
  await touch('touchMove', [[330, 340], [430, 340]]);
  await touch('touchEnd', []);
  const panned = await view();
  assert.strictEqual(panned.unitX, pinched.unitX);
  assert.ok(Math.abs(panned.originX - pinched.originX - 30) < 1 && Math.abs(panned.originY - pinched.originY - 40) < 1,
    JSON.stringify([pinched, panned]));
  // None of it touches the document the page holds.
  assert.deepStrictEqual(await page.evaluate(() => window.stereon.documentFrame()),
    JSON.parse(execFileSync(nativeTool, [path.join(examplesDir, 'cube-diagonals.stn')])).frame);
  await page.close();
});

test('a click on the figure\'s button pauses and runs its rotation; 斜二测 switches the projection', async () => {
  const { page } = await open(exportPage('rotating-pyramid.stn'));
  const moving = () => page.evaluate(() =>
    JSON.stringify(window.stereon.screenFrame()) !== JSON.stringify(window.stereon.screenFrame()));
  const click = async () => {
    await page.mouse.click(20, 12);  // the first on-screen button sits at the window's top left
    await new Promise((resolve) => setTimeout(resolve, 100));
  };
  assert.strictEqual(await moving(), true);  // the rotation runs once the page opens
  await click();
  assert.strictEqual(await moving(), false);
  await click();
  assert.strictEqual(await moving(), true);

  assert.strictEqual((await page.evaluate(() => window.stereon.view())).oblique, false);
  await page.click('#oblique');
  assert.strictEqual((await page.evaluate(() => window.stereon.view())).oblique, true);
  await page.close();
});

test('load refuses what is not a document and keeps the figure; the SVG is a picture of it', async () => {
  const { page } = await open(exportPage('cube-diagonals.stn'));
  const before = await page.evaluate(() => window.stereon.save());
  assert.strictEqual(await page.evaluate(() => window.stereon.load('not a document')), 0);
  assert.strictEqual(await page.evaluate(() => window.stereon.save()), before);
  const svg = await page.evaluate(() => {
    const doc = new DOMParser().parseFromString(window.stereon.svg(), 'image/svg+xml');
    return { error: doc.getElementsByTagName('parsererror').length, lines: doc.getElementsByTagName('polyline').length,
      names: [...doc.getElementsByTagName('text')].map((t) => t.textContent).sort() };
  });
  assert.strictEqual(svg.error, 0);
  assert.ok(svg.lines > 12);
  assert.deepStrictEqual(svg.names, ['A', 'B', 'C', 'D', 'E', 'F', 'G', 'H', 'O']);
  await page.close();
});
