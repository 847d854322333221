// Writes the browser editor's string table from the translation files:
//   node scripts/web-strings.js translations/stereon_en.ts > strings.js
// Every finished entry of a context whose name starts with "Editor" goes
// into self.STEREON_STRINGS.en as "context|source": translation.
'use strict';
const fs = require('fs');

const unescape = (s) => s.replace(/&lt;/g, '<').replace(/&gt;/g, '>').replace(/&quot;/g, '"')
  .replace(/&apos;/g, "'").replace(/&amp;/g, '&');
const strings = {};
const ts = fs.readFileSync(process.argv[2], 'utf8');
for (const context of ts.split('<context>').slice(1)) {
  const name = unescape((context.match(/<name>([^<]*)<\/name>/) || [])[1] || '');
  if (!name.startsWith('Editor')) continue;
  const messages = /<source>([^<]*)<\/source>\s*(?:<comment>[^<]*<\/comment>\s*)?<translation>([^<]*)<\/translation>/g;
  for (let m = messages.exec(context); m; m = messages.exec(context))
    strings[name + '|' + unescape(m[1])] = unescape(m[2]);
}
process.stdout.write('// Made by scripts/web-strings.js from translations/stereon_en.ts.\n' +
  'self.STEREON_STRINGS = ' + JSON.stringify({ en: strings }, null, 0) + ';\n');
