// Retakes the browser screenshots of docs/: the editor with the cube of
// examples/cube-diagonals.stn (a diagonal selected and measured) and the
// figure page of the same document, in Debian's chromium.
// NODE_PATH=build/tests/web/npm/node_modules node scripts/web-screenshots.js build/web-site FIGURE.html docs
'use strict';
const fs = require('node:fs');
const http = require('node:http');
const path = require('node:path');
const puppeteer = require('puppeteer-core');

const [site, figurePage, out] = process.argv.slice(2);
const TYPES = { '.html': 'text/html', '.js': 'text/javascript', '.css': 'text/css', '.json': 'application/json' };

(async () => {
  const server = http.createServer((request, response) => {
    const url = decodeURIComponent(new URL(request.url, 'http://x').pathname);
    const file = path.join(site, url.endsWith('/') ? url + 'index.html' : url);
    if (!fs.existsSync(file)) { response.writeHead(404); response.end(); return; }
    response.writeHead(200, { 'Content-Type': TYPES[path.extname(file)] || 'application/octet-stream' });
    response.end(fs.readFileSync(file));
  });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  const browser = await puppeteer.launch({ executablePath: '/usr/bin/chromium', headless: true, args: ['--no-sandbox'] });
  const page = await browser.newPage();
  await page.setViewport({ width: 1100, height: 720 });
  await page.goto(`http://127.0.0.1:${server.address().port}/`);
  await page.evaluate(() => window.stereon.ready);
  await page.evaluate(async () => {
    const text = await (await fetch('examples/cube-diagonals.stn')).text();
    window.stereon.load(text);
  });
  await page.type('#statement', 'measure AG');
  await page.keyboard.press('Enter');
  await page.evaluate(() => window.stereon.command('view-fit'));
  await new Promise((resolve) => setTimeout(resolve, 300));
  await page.screenshot({ path: path.join(out, 'web-editor.png') });
  await page.setViewport({ width: 900, height: 560 });
  await page.goto('file://' + path.resolve(figurePage));
  await page.evaluate(() => window.stereon.ready);
  await new Promise((resolve) => setTimeout(resolve, 300));
  await page.screenshot({ path: path.join(out, 'figure-page.png') });
  await browser.close();
  server.close();
})();
