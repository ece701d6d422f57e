#pragma once
// The working state of the applet maker for the chosen description: the attribute fields and
// their ticks, the current value and include flag of every parameter, the page wrapper tick,
// and the parameter step with the captions and enabling of the step buttons.
#include <QList>
#include <QString>
#include <array>

#include "ostrel/applet_description.h"

namespace ostrel {

struct AttributeSetting {
  bool ticked = false;
  QString text;
};

inline const QString kForwardCaption = QStringLiteral("&Dalej >>");
inline const QString kLastStepCaption = QStringLiteral("&Koniec");
inline const QString kBackCaption = QStringLiteral("<< &Wróć");

class AppletSession {
public:
  // Takes a description: the step goes back to the first parameter, every parameter gets its
  // default as its value, and proposed attributes fill and tick their fields while the others
  // are unticked and keep their text.
  void load(const AppletDescription& description);

  const AppletDescription& description() const { return m_description; }
  int paramCount() const { return m_description.params.size(); }

  // Attributes, indexed by AttributeIndex; the user may change them after loading.
  std::array<AttributeSetting, kAttributeCount>& attributes() { return m_attributes; }
  const std::array<AttributeSetting, kAttributeCount>& attributes() const { return m_attributes; }

  bool addHtml() const { return m_addHtml; }
  void setAddHtml(bool on) { m_addHtml = on; }

  QString value(int index) const { return m_values.value(index); }
  void setValue(int index, const QString& value);
  // "t" ticked, "n" unticked, or as the description stored it.
  QString checked(int index) const { return m_checked.value(index); }
  void setChecked(int index, bool on);
  void setCheckedFlag(int index, const QString& flag);
  // Whether the parameter goes into the code: required ones always, the others when ticked.
  bool included(int index) const;
  // Index of the parameter with this name, -1 when there is none.
  int indexOfParam(const QString& name) const;

  // Parameter steps.
  int position() const { return m_position; }
  bool forward();
  bool back();
  QString stepLabel() const;
  QString forwardCaption() const { return m_forwardCaption; }
  bool forwardEnabled() const { return m_forwardEnabled; }
  bool backEnabled() const { return m_backEnabled; }
  // The input page shown: the current parameter's kind, or "noparam" when the applet has no
  // parameter to ask for (none at all, or a single one).
  ParamType pageType() const;
  // The parameter being edited, -1 when the page asks nothing.
  int editedParam() const;

private:
  AppletDescription m_description;
  std::array<AttributeSetting, kAttributeCount> m_attributes;
  QStringList m_values;
  QStringList m_checked;
  bool m_addHtml = true;
  int m_position = 0;
  bool m_askNothing = true;
  QString m_forwardCaption = kForwardCaption;
  bool m_forwardEnabled = true;
  bool m_backEnabled = false;
};

}  // namespace ostrel
