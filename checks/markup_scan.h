#pragma once
// One pass over HTML source giving its start and end tags with their attributes and line
// numbers, for the checks. Comments, <!...> and <?...?> are passed over; the content of SCRIPT
// and STYLE is text up to their end tag. Linear in the text; a broken tag (a '<' inside it, or
// the text ending in it) ends where it breaks, so nothing is read twice.
//
// The colouring tokenizer (app/html_tokenizer.h) gives token classes over slices for the
// editor; the checks need whole tags with values and lines, so they read the text here.
#include <QList>
#include <QString>
#include <QStringView>
#include <atomic>
#include <functional>

namespace checks {

struct Attribute {
  QString name;   // upper case
  QString value;  // without its quotes
  bool hasValue = false;
  int line = 0;
};

struct Tag {
  QString name;  // upper case
  bool end = false;
  bool selfClosing = false;  // ended by "/>"
  int line = 0;              // of its '<'
  QList<Attribute> attributes;

  // The first attribute of that (upper-case) name; nullptr when none.
  const Attribute* attribute(QStringView upperName) const;
};

// Calls `onTag` for every tag in order. Returns false when `cancel` was set (checked now and
// then), true when the whole text was read.
bool scanTags(QStringView text, const std::function<void(const Tag&)>& onTag,
              const std::atomic<bool>* cancel = nullptr);

}  // namespace checks
