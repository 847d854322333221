// The editor's language. Its texts are written in Chinese and marked with
// QT_TRANSLATE_NOOP(context, text), which the translation files' lupdate
// reads as it reads the desktop program's; the build turns the English
// file into strings.js (self.STEREON_STRINGS: "context|text" → English).
// The language: ?lang=en or ?lang=zh_CN in the address, else the
// browser's (zh… Chinese, anything else English).
(function (root) {
  'use strict';
  function QT_TRANSLATE_NOOP(context, text) { return text; }

  function chosen() {
    let wanted = '';
    try { wanted = new URLSearchParams(root.location.search).get('lang') || ''; } catch (error) { wanted = ''; }
    if (!wanted && root.navigator) wanted = root.navigator.language || '';
    return /^zh/i.test(wanted) ? 'zh_CN' : 'en';
  }

  const language = chosen();
  const table = (root.STEREON_STRINGS || {})[language] || {};
  // A marked text in the language in force; %1, %2… replaced by the
  // further arguments.
  function tr(context, text, ...args) {
    let out = Object.prototype.hasOwnProperty.call(table, context + '|' + text) ? table[context + '|' + text] : text;
    args.forEach((arg, i) => { out = out.split('%' + (i + 1)).join(String(arg)); });
    return out;
  }

  root.QT_TRANSLATE_NOOP = QT_TRANSLATE_NOOP;
  root.StereonI18n = { language, tr, english: language === 'en' };
})(typeof self !== 'undefined' ? self : this);
