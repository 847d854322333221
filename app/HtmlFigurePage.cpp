// SPDX-License-Identifier: GPL-3.0-or-later
#include "HtmlFigurePage.h"

#include <iterator>

#include <QFile>

// The resources live in a static library: registered by hand, once.
static void LoadPageResources() {
#if defined(STEREON_FIGURE_PAGE)
    Q_INIT_RESOURCE(figurepage);
#endif
}

namespace {
// The page's parts, built into the program from web/page and the browser
// engine (cmake/WebEngine.cmake).
const char* const kTemplate = ":/web/figure.html";
const char* const kScripts[] = {":/web/stereon-engine.js", ":/web/engine-api.js", ":/web/painter.js",
                                ":/web/view-input.js", ":/web/page-common.js", ":/web/figure-page.js"};
const char* const kTitleMark = "@TITLE@";
// The page's title, also the name its downloads take.
const char* const kTitle = "Stereon";
const char* const kDocumentMark = "@DOCUMENT@";
const char* const kScriptsMark = "@SCRIPTS@";

QByteArray Resource(const char* name) {
    QFile file(QString::fromLatin1(name));
    if (!file.open(QIODevice::ReadOnly)) return {};
    return file.readAll();
}

// A script element; a "</script" inside the code would end it early.
QByteArray ScriptElement(QByteArray code) {
    code.replace("</script", "<\\/script");
    return "<script>\n" + code + "\n</script>\n";
}

struct Fill {
    const char* mark;
    QByteArray with;
};

// The template with each mark replaced, in one pass: nothing inserted is
// searched for marks.
QByteArray Filled(const QByteArray& page, const Fill* fills, int count) {
    QByteArray out;
    int from = 0;
    for (;;) {
        int at = -1;
        const Fill* next = nullptr;
        for (int i = 0; i < count; ++i) {
            const int found = page.indexOf(fills[i].mark, from);
            if (found >= 0 && (at < 0 || found < at)) at = found, next = &fills[i];
        }
        if (!next) return out + page.mid(from);
        out += page.mid(from, at - from) + next->with;
        from = at + static_cast<int>(qstrlen(next->mark));
    }
}
}  // namespace

QByteArray HtmlFigurePage::Page(const QByteArray& document) {
    static const bool loaded = (LoadPageResources(), true);
    (void)loaded;
    QByteArray page = Resource(kTemplate);
    if (page.isEmpty()) return {};
    QByteArray scripts;
    for (const char* name : kScripts) {
        const QByteArray code = Resource(name);
        if (code.isEmpty()) return {};
        scripts += ScriptElement(code);
    }
    const Fill fills[] = {{kTitleMark, kTitle},
                          {kDocumentMark, document.toBase64()},
                          {kScriptsMark, scripts}};
    return Filled(page, fills, static_cast<int>(std::size(fills)));
}
