#pragma once
// "Usuń znaczniki": every "<" starts a skip that ends with the next ">", both removed with
// everything between them; all other characters stay. A "<" with no ">" after it is not a tag:
// it and the text after it stay as they are, so nothing that is not a tag is lost.
#include <QString>

QString removeTags(const QString& text);
