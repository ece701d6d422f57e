/*
 * Placeholder view: a centred, word-wrapped, selectable label showing why there is no web view,
 * and after load() that reason above the address.
 */
#include "project/preview_viewer.h"

#include <QDir>

PlainPreviewViewer::PlainPreviewViewer(QWidget* parent, const QString& reason)
    : QLabel(parent),
      m_reason(reason.isEmpty()
                   ? QStringLiteral("Ta wersja programu nie ma wbudowanej przeglądarki.")
                   : reason) {
  // The same object name the tab's view has, so lookups by name find the placeholder as well.
  setObjectName(QStringLiteral("viewer1"));
  setAlignment(Qt::AlignCenter);
  setWordWrap(true);
  setTextInteractionFlags(Qt::TextSelectableByMouse);
  setText(m_reason);
}

void PlainPreviewViewer::load(const QUrl& url) {
  m_url = url;
  // A local file is shown as a native path, with backslashes on Windows; any other address is
  // shown as its URL text.
  setText(QStringLiteral("%1\n%2")
              .arg(m_reason,
                   url.isLocalFile() ? QDir::toNativeSeparators(url.toLocalFile())
                                     : url.toString()));
}
