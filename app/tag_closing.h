#pragma once
// "Domykaj znaczniki": while on, typing "</" in a document completes the end tag of the
// innermost open element. The tag module owns the switch and publishes it (find<TagClosing>());
// the configuration sets it.
class TagClosing {
public:
  virtual ~TagClosing() = default;
  virtual void setTagClosing(bool on) = 0;
  virtual bool tagClosing() const = 0;
};
