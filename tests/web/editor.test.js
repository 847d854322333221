// The editor in Debian's chromium, served from 127.0.0.1: every example
// opened gives documentFrame() equal to the native library's frame and its
// bytes back; a figure built by taps and the menus is measured, undone and
// redone; the cube of a script through the input bar saves the bytes the
// native library writes for it (as `Stereon --run` does), with the answers
// `Stereon --run` gives; the editor still opens with the server gone (its
// service worker); with ?lang=en its menus, toolbar and messages are in
// English. Each page's browser speaks Chinese, as the editor's users' do.
// node editor.test.js SITE_DIR NATIVE_FRAME_TOOL EXAMPLES_DIR STEREON
'use strict';
const { test, before, after } = require('node:test');
const assert = require('node:assert');
const fs = require('node:fs');
const http = require('node:http');
const os = require('node:os');
const path = require('node:path');
const { execFileSync } = require('node:child_process');
const puppeteer = require('puppeteer-core');

const [site, nativeTool, examplesDir, stereon] = process.argv.slice(2);
const CHROMIUM = process.env.STEREON_CHROMIUM || '/usr/bin/chromium';
const TYPES = { '.html': 'text/html', '.js': 'text/javascript', '.css': 'text/css', '.json': 'application/json' };
const examples = fs.readdirSync(examplesDir).filter((f) => f.endsWith('.stn')).sort();
const CUBE = 'cube ABCD-A1B1C1D1 edge 2\nmeasure AC1\nsegment AC1, BD1\nO = intersect(AC1, BD1)\nmeasure OA\n';
let browser, server, base;

function native(args) {
  return JSON.parse(execFileSync(nativeTool, args, { maxBuffer: 1 << 28 }));
}

function serve() {
  server = http.createServer((request, response) => {
    const url = decodeURIComponent(new URL(request.url, 'http://x').pathname);
    const file = path.join(site, url.endsWith('/') ? url + 'index.html' : url);
    if (!file.startsWith(site) || !fs.existsSync(file) || fs.statSync(file).isDirectory()) {
      response.writeHead(404);
      response.end();
      return;
    }
    response.writeHead(200, { 'Content-Type': TYPES[path.extname(file)] || 'application/octet-stream' });
    response.end(fs.readFileSync(file));
  });
  return new Promise((resolve) => server.listen(0, '127.0.0.1', () => resolve(server.address().port)));
}

async function open(context = browser, query = '') {
  const page = await context.newPage();
  await page.setViewport({ width: 1000, height: 700 });
  const errors = [];
  page.on('pageerror', (e) => errors.push(String(e)));
  await page.evaluateOnNewDocument(() => Object.defineProperty(navigator, 'language', { get: () => 'zh-CN' }));
  await page.goto(base + query);
  await page.evaluate(() => window.stereon.ready);
  return { page, errors };
}

before(async () => {
  base = `http://127.0.0.1:${await serve()}/`;
  browser = await puppeteer.launch({
    executablePath: CHROMIUM, headless: true, protocolTimeout: 30000,
    args: ['--no-sandbox', '--disable-gpu', '--disable-dev-shm-usage'],
  });
});
after(async () => {
  if (browser) await browser.close();
  if (server) server.close();
});

test('every example opened in the editor: the native frame, its bytes back', async () => {
  const { page, errors } = await open();
  for (const name of examples) {
    const expected = native([path.join(examplesDir, name)]);
    const text = Buffer.from(expected.saved, 'hex').toString('utf8');
    assert.deepStrictEqual(await page.evaluate((t) => [window.stereon.load(t), window.stereon.save()], text), [1, text], name);
    assert.deepStrictEqual(await page.evaluate(() => window.stereon.documentFrame()), expected.frame, name);
    assert.strictEqual(await page.evaluate(() => window.stereon.modified()), false, name);
  }
  assert.strictEqual(await page.evaluate(() => window.stereon.load('not a document')), 0);
  assert.deepStrictEqual(errors, []);
  await page.close();
});

test('taps and keys build a face that is measured; undo and redo step through it', async () => {
  const { page, errors } = await open();
  const save = () => page.evaluate(() => window.stereon.save());
  const empty = await save();
  const canvas = await page.$('#view');
  const box = await canvas.boundingBox();
  // Three taps on the ground, each followed by P: points A, B, C.
  const spots = [[0.5, 0.75], [0.7, 0.7], [0.6, 0.55]];
  const cursor = [];
  for (const [fx, fy] of spots) {
    await page.touchscreen.tap(box.x + box.width * fx, box.y + box.height * fy);
    cursor.push(await page.evaluate(() => window.stereon.lastPoint()));
    await page.keyboard.press('p');
  }
  for (const p of cursor) {
    assert.strictEqual(p.z, 0);
    assert.ok(Math.abs(p.x * 10 - Math.round(p.x * 10)) < 1e-4, 'on the 0.1 grid: ' + JSON.stringify(p));
  }
  const points = await save();
  await page.keyboard.down('Control');
  await page.keyboard.press('a');
  await page.keyboard.up('Control');
  await page.click('[data-run="construct-face"]');
  const measures = await page.evaluate(() => window.stereon.measures());
  assert.match(measures, /面积 \([ABC]{3}\) = \d+\.\d{4}/);
  assert.strictEqual(await page.evaluate(() => window.stereon.modified()), true);
  const face = await save();

  await page.click('#undo-button');  // the face
  await page.click('#undo-button');  // select all
  assert.strictEqual(await save(), points);
  await page.click('#redo-button');
  await page.click('#redo-button');
  assert.strictEqual(await save(), face);
  // Back to the empty figure, step by step (clicks that moved the selection count too).
  for (let i = 0; i < 20 && (await save()) !== empty; ++i) await page.click('#undo-button');
  assert.strictEqual(await save(), empty);
  assert.strictEqual(await page.evaluate(() => window.stereon.modified()), false);
  assert.deepStrictEqual(errors, []);
  await page.close();
});

test('the cube through the input bar: the bytes and answers of the desktop program', async () => {
  const { page } = await open();
  const work = fs.mkdtempSync(path.join(os.tmpdir(), 'stereon-editor-'));
  const script = path.join(work, 'cube.txt');
  fs.writeFileSync(script, CUBE);
  assert.ok(await page.$eval('#inputbar', (bar) => !bar.hidden));
  for (const line of CUBE.trim().split('\n')) {
    await page.type('#statement', line);
    await page.keyboard.press('Enter');
  }
  // The last statement's measurement is in the status bar: OA = √3.
  assert.match(await page.evaluate(() => window.stereon.message()), /√3/);
  // ↑ recalls the last line; Tab completes a keyword; a bad line keeps its text.
  await page.keyboard.press('ArrowUp');
  assert.strictEqual(await page.$eval('#statement', (f) => f.value), 'measure OA');
  await page.$eval('#statement', (f) => { f.value = ''; });
  await page.type('#statement', 'meas');
  await page.keyboard.press('Tab');
  assert.strictEqual(await page.$eval('#statement', (f) => f.value), 'measure ');
  await page.$eval('#statement', (f) => { f.value = 'measure AX'; });
  const before = await page.evaluate(() => window.stereon.save());
  await page.keyboard.press('Enter');
  assert.strictEqual(await page.$eval('#statement', (f) => f.value), 'measure AX');
  assert.match(await page.evaluate(() => window.stereon.message()), /^第 \d+ 列：/);
  assert.strictEqual(await page.evaluate(() => window.stereon.save()), before);
  // The script run natively into a new figure, as Stereon --run writes it,
  // with the origin where the editor's window put it.
  const view = await page.evaluate(() => window.stereon.view());
  const expected = native(['--script', script, String(view.originX), String(view.originY)]);
  assert.strictEqual(await page.evaluate(() => window.stereon.save()), Buffer.from(expected.saved, 'hex').toString('utf8'));

  // run() on a new figure gives the answer key Stereon --run writes.
  execFileSync(stereon, ['--run', script, path.join(work, 'cube.json')], { env: { ...process.env, QT_QPA_PLATFORM: 'offscreen' } });
  page.once('dialog', (dialog) => dialog.accept());  // 新建 asks before it drops the changed figure
  await page.evaluate(() => window.stereon.command('file-new'));
  const answer = await page.evaluate((s) => window.stereon.run(s), CUBE);
  assert.deepStrictEqual(answer, JSON.parse(fs.readFileSync(path.join(work, 'cube.json'), 'utf8')));
  assert.deepStrictEqual(answer, expected.answer);
  assert.strictEqual(await page.evaluate(() => window.stereon.save()), Buffer.from(expected.saved, 'hex').toString('utf8'));
  const bad = await page.evaluate(() => window.stereon.run('cube KLM-K1L1M1 edge 2'));
  assert.ok(bad.error && bad.error.line === 1 && bad.error.message.length > 0, JSON.stringify(bad));
  fs.rmSync(work, { recursive: true, force: true });
  await page.close();
});

test('taps on the menus build a cube (常用立体), measured with exact forms; one finger turns, two pinch, a long press raises the cursor', async () => {
  const { page, errors } = await open();
  const tap = async (selector) => {
    const box = await (await page.waitForSelector(selector, { visible: true })).boundingBox();
    await page.touchscreen.tap(box.x + box.width / 2, box.y + box.height / 2);
  };
  await tap('#menubar .menu:nth-child(4) > button');  // 构造
  const done = page.waitForSelector('#dialog[open]');
  await tap('[data-command="construct-solid"]');
  await done;
  // A regular 4-gonal prism by its edge: 2 by 2, 2 high.
  await page.$eval('#dialog-form [name="kind"]', (s) => { s.value = '1'; });
  for (const [field, value] of [['sides', '4'], ['size', '2'], ['height', '2']])
    await page.$eval(`#dialog-form [name="${field}"]`, (input, v) => { input.value = v; }, value);
  await tap('#dialog-ok');
  await page.waitForFunction(() => /体积/.test(window.stereon.measures()));
  assert.match(await page.evaluate(() => window.stereon.measures()), /体积 \(\S+\) = 8\.0000 = 8/);
  assert.match(await page.evaluate(() => window.stereon.measures()), /表面积 \(\S+\) = 24\.0000 = 24/);

  const view = () => page.evaluate(() => window.stereon.view());
  const cdp = await page.createCDPSession();
  const touch = (type, points) => cdp.send('Input.dispatchTouchEvent', {
    type, touchPoints: points.map(([x, y], id) => ({ x, y, id })),
  });
  const start = await view();
  await touch('touchStart', [[300, 500]]);
  await touch('touchMove', [[310, 500]]);
  await touch('touchMove', [[330, 510]]);
  await touch('touchEnd', []);
  const turned = await view();
  assert.strictEqual(turned.azimuth, (start.azimuth - 5 * 30 + 3600) % 3600);
  assert.strictEqual(turned.elevation, start.elevation + 5 * 10);
  await touch('touchStart', [[350, 400], [450, 400]]);
  await touch('touchMove', [[325, 400], [475, 400]]);
  await touch('touchEnd', []);
  const pinched = await view();
  assert.ok(pinched.unitX > turned.unitX * 1.3, JSON.stringify([turned, pinched]));
  // A long press then a drag raises the cursor, by the grid's steps.
  const before = await view();
  await touch('touchStart', [[300, 500]]);
  await new Promise((resolve) => setTimeout(resolve, 700));
  await touch('touchMove', [[300, 480]]);
  await touch('touchMove', [[300, 440]]);
  await touch('touchEnd', []);
  const raised = await page.evaluate(() => window.stereon.lastPoint());
  assert.ok(raised.z > 0 && Math.abs(raised.z * 10 - Math.round(raised.z * 10)) < 1e-4, JSON.stringify(raised));
  assert.deepStrictEqual(await view(), before);
  // Turning and zooming are no steps of their own: one undo takes the cube back.
  assert.strictEqual(await page.evaluate(() => window.stereon.modified()), true);
  await page.click('#undo-button');
  assert.strictEqual(await page.evaluate(() => window.stereon.modified()), false);
  assert.deepStrictEqual(errors, []);
  await page.close();
});

test('属性 renames the current point and moves a free one; a name in use is refused', async () => {
  const { page } = await open();
  await page.evaluate(() => window.stereon.run('A = (0, 0, 0)\nB = (1, 0, 0)\n'));
  // Opens the dialog, fills it in from what it shows, returns the name it showed.
  const properties = async (fill) => {
    const shown = page.evaluate(() => window.stereon.command('edit-properties'));
    await page.waitForSelector('#dialog[open]');
    const name = await page.$eval('#dialog-form [name="name"]', (input) => input.value);
    for (const [field, value] of Object.entries(fill(name))) {
      await page.$eval(`#dialog-form [name="${field}"]`, (input, v) => { input.value = v; }, value);
    }
    await page.click('#dialog-ok');
    await shown;  // settled once the answer is applied
    return name;
  };
  const other = (name) => (name === 'A' ? 'B' : 'A');
  const before = await page.evaluate(() => window.stereon.save());
  const current = await properties((name) => ({ name: other(name) }));
  assert.ok(['A', 'B'].includes(current));
  assert.match(await page.evaluate(() => window.stereon.message()), /已被使用/);
  assert.strictEqual(await page.evaluate(() => window.stereon.save()), before);
  // Q two units along x and √2 up from where the current point was.
  const start = current === 'A' ? [0, 0, 0] : [1, 0, 0];
  await properties(() => ({ name: 'Q', x: String(start[0] + 2), z: '√2' }));
  const answer = await page.evaluate((o) => window.stereon.run(`measure ${o}Q\n`), other(current));
  // Q = (2, 0, √2) measured from B = (1, 0, 0), or Q = (3, 0, √2) from A = (0, 0, 0).
  const expected = current === 'A' ? '√3' : '√11';
  assert.strictEqual(answer.measures[0].exact, expected, JSON.stringify(answer.measures));
  await page.close();
});

test('the 构造 menu builds lines and planes through a point; the language names the planes it made', async () => {
  const { page, errors } = await open();
  const run = (script) => page.evaluate((s) => window.stereon.run(s), script);
  const command = (id) => page.evaluate((c) => window.stereon.command(c), id);
  const items = await page.$$eval('[data-command^="construct-"]', (all) => all.map((b) => b.textContent));
  for (const label of ['直线', '射线', '平面', '平行线', '垂线', '平行平面', '垂直平面', '公垂线', '平面的交', '过三点的圆',
    '外接球', '内切球', '点对称', '线对称', '面对称', '平移', '旋转…', '位似…', '棱锥、拉伸'])
    assert.ok(items.some((t) => t.startsWith(label)), label + ' in ' + items);
  await run('cube ABCD-A1B1C1D1 edge 2\nplane α = A1BD\n');
  // 全选 gives A first and α as the only face: the plane through A parallel to α is β.
  await command('edit-select-all');
  await command('construct-parallel-plane');
  assert.strictEqual((await run('measure distance(α, β)\n')).measures[0].exact, '2√3/3');
  await command('edit-select-all');
  await command('construct-perpendicular');
  await command('edit-clear');
  await command('construct-planes-meet');
  assert.match(await page.evaluate(() => window.stereon.message()), /没有作出交线/);
  // Four points selected: 外接球 adds the sphere and its centre; 点对称 of
  // three of them in the fourth adds their images.
  page.once('dialog', (dialog) => dialog.accept());  // 新建 asks before it drops the changed figure
  await command('file-new');
  await run('A = (0, 0, 0)\nB = (2, 0, 0)\nC = (0, 2, 0)\nD = (0, 0, 2)\n');
  await command('edit-select-all');
  const size = async () => (await page.evaluate(() => window.stereon.save())).length;
  const bytes = await size();
  assert.strictEqual(await command('construct-circumsphere'), true);
  assert.ok((await size()) > bytes);
  await command('edit-clear');
  assert.strictEqual(await command('construct-reflect-point'), false);
  assert.match(await page.evaluate(() => window.stereon.message()), /没有作出像/);
  assert.deepStrictEqual(errors, []);
  await page.close();
});

test('剪切, 复制 and 粘贴 carry the selection with what it is built on', async () => {
  const { page } = await open();
  const run = (script) => page.evaluate((s) => window.stereon.run(s), script);
  const command = (id) => page.evaluate((c) => window.stereon.command(c), id);
  await run('A = (0, 0, 0)\nB = (1, 0, 0)\nsegment AB\n');
  await command('edit-select-all');
  await command('edit-copy');
  await command('edit-paste');
  // The copy's points take the next free names, at the same places.
  assert.strictEqual((await run('measure CD\n')).measures[0].value, 1);
  assert.strictEqual((await run('measure AC\n')).measures[0].value, 0);
  await command('edit-select-all');
  await command('edit-cut');
  assert.ok((await run('measure AB\n')).error);
  await command('edit-paste');
  assert.strictEqual((await run('measure AB\n')).measures[0].value, 1);
  await command('edit-clear');
  await command('edit-copy');
  assert.match(await page.evaluate(() => window.stereon.message()), /没有可以复制的对象/);
  await page.close();
});

test('导出 writes an SVG, a PNG and a figure page that draws the figure as the native library does', async () => {
  const { page } = await open();
  const downloads = fs.mkdtempSync(path.join(os.tmpdir(), 'stereon-downloads-'));
  const cdp = await page.createCDPSession();
  await cdp.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: downloads });
  await page.evaluate(() => window.stereon.run('cube ABCD-A1B1C1D1 edge 2\nsegment AC1\n'));
  const saved = await page.evaluate(() => window.stereon.save());
  const arrived = async (name) => {
    const file = path.join(downloads, name);
    for (let i = 0; i < 100 && !(fs.existsSync(file) && fs.statSync(file).size > 0); ++i)
      await new Promise((resolve) => setTimeout(resolve, 50));
    return fs.readFileSync(file);
  };
  await page.evaluate(() => window.stereon.command('file-export-svg'));
  assert.match((await arrived('未命名.svg')).toString('utf8'), /^<\?xml[^]*<svg[^]*>C₁<\/text>[^]*<\/svg>\s*$/);
  await page.evaluate(() => window.stereon.command('file-export-png'));
  assert.strictEqual((await arrived('未命名.png')).subarray(0, 8).toString('hex'), '89504e470d0a1a0a');
  await page.evaluate(() => window.stereon.command('file-export-page'));
  await arrived('未命名.html');

  const document = path.join(downloads, 'figure.stn');
  fs.writeFileSync(document, saved);
  const expected = native([document]);
  const figure = await browser.newPage();
  await figure.goto('file://' + path.join(downloads, '未命名.html'));
  await figure.evaluate(() => window.stereon.ready);
  assert.deepStrictEqual(await figure.evaluate(() => window.stereon.documentFrame()), expected.frame);
  await figure.close();
  fs.rmSync(downloads, { recursive: true, force: true });
  await page.close();
});

test('?lang=en: the menus, the toolbar, the panel and the messages from the translation files, in English', async () => {
  const cjk = /[\u2e80-\u9fff\uff00-\uffef]/;
  for (const [query, english] of [['?lang=en', true], ['', false]]) {
    const { page, errors } = await open(browser, query);
    const texts = await page.evaluate(() => [
      ...[...document.querySelectorAll('#menubar button, #toolbar button, #measure h2')].map((b) => b.textContent),
      ...[...document.querySelectorAll('#toolbar button')].map((b) => b.title),
      document.getElementById('statement').placeholder,
      document.getElementById('measures').textContent,
    ]);
    assert.ok(texts.length > 60, texts.join(' | '));
    if (english) assert.deepStrictEqual(texts.filter((t) => cjk.test(t)), []);
    const menus = await page.evaluate(() => [...document.querySelectorAll('#menubar .menu > button')].map((b) => b.textContent));
    assert.deepStrictEqual(menus, english ? ['File', 'Edit', 'View', 'Construct', 'Tools', 'Examples', 'Help']
      : ['文件', '编辑', '显示', '构造', '功能', '示例', '帮助']);
    await page.evaluate(() => window.stereon.command('construct-foot'));
    const hint = await page.evaluate(() => window.stereon.message());
    assert.strictEqual(cjk.test(hint), !english, hint);
    if (english) assert.match(hint, /^No foot was built/);
    assert.deepStrictEqual(errors, []);
    await page.close();
  }
});

test('the editor opens again with the server gone', async () => {
  const context = await browser.createBrowserContext();
  const first = await open(context);
  await first.page.evaluate(() => navigator.serviceWorker.ready);
  await first.page.reload();
  await first.page.evaluate(() => window.stereon.ready);
  await first.page.setOfflineMode(true);
  await first.page.reload();
  await first.page.evaluate(() => window.stereon.ready);
  const frame = await first.page.evaluate(() => window.stereon.documentFrame());
  assert.ok(frame.length > 0);
  await context.close();
});
