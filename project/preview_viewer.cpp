#include "project/preview_viewer.h"

#include <QDir>

PlainPreviewViewer::PlainPreviewViewer(QWidget* parent) : QLabel(parent) {
  setObjectName(QStringLiteral("viewer1"));
  setAlignment(Qt::AlignCenter);
  setWordWrap(true);
  setTextInteractionFlags(Qt::TextSelectableByMouse);
}

void PlainPreviewViewer::load(const QUrl& url) {
  m_url = url;
  setText(QStringLiteral("Ta wersja programu nie ma wbudowanej przeglądarki.\n%1")
              .arg(url.isLocalFile() ? QDir::toNativeSeparators(url.toLocalFile())
                                     : url.toString()));
}
