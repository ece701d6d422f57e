/*
 * Keeps the applet maker's state for one loaded description and moves the parameter step. load
 * resets everything from a description, and the value and checked lists run parallel to
 * description.params, so index i in each refers to the same parameter. forward and back move
 * m_position and recompute the caption and enabled flags of the step buttons, and pageType and
 * editedParam read the resulting position. Setters ignore indexes outside the lists.
 */
#include "ostrel/applet_session.h"

namespace ostrel {

void AppletSession::load(const AppletDescription& description) {
  m_description = description;
  m_position = 0;
  m_forwardCaption = kForwardCaption;
  m_forwardEnabled = true;
  m_backEnabled = false;
  for (int i = 0; i < kAttributeCount; ++i) {
    const QString& proposed = description.attributes[i];
    if (proposed.isEmpty()) {
      // An attribute the description does not propose keeps the text it had from the previous
      // load; only its tick is cleared.
      m_attributes[i].ticked = false;
    } else {
      m_attributes[i].text = proposed;
      m_attributes[i].ticked = true;
    }
  }
  // Both lists are rebuilt so their sizes equal params.size(), which the setters' range checks
  // rely on.
  m_values.clear();
  m_checked.clear();
  for (const ParamDescription& p : description.params) {
    m_values << p.defaultValue;
    m_checked << p.checked;
  }
  // A single parameter is not asked for; without any there is nothing to ask either.
  m_askNothing = paramCount() <= 1;
  // With zero or one parameter the step never moves, so the position stays 0.
  if (m_askNothing) m_forwardEnabled = false;
}

void AppletSession::setValue(int index, const QString& value) {
  if (index >= 0 && index < m_values.size()) m_values[index] = value;
}

void AppletSession::setChecked(int index, bool on) {
  setCheckedFlag(index, on ? QStringLiteral("t") : QStringLiteral("n"));
}

void AppletSession::setCheckedFlag(int index, const QString& flag) {
  if (index >= 0 && index < m_checked.size()) m_checked[index] = flag;
}

bool AppletSession::included(int index) const {
  if (index < 0 || index >= paramCount()) return false;
  // A required parameter is included even when unticked; for the others, any flag but "t",
  // including "n" or another stored value, excludes them.
  return m_description.params[index].required == QLatin1String("t") ||
         m_checked[index] == QLatin1String("t");
}

int AppletSession::indexOfParam(const QString& name) const {
  // With duplicate names the first parameter wins.
  for (int i = 0; i < paramCount(); ++i)
    if (m_description.params[i].name == name) return i;
  return -1;
}

bool AppletSession::forward() {
  // Positions run from 0 to paramCount() - 1; with 3 parameters, forward from 2 returns false.
  if (!m_forwardEnabled || m_position + 1 >= paramCount()) return false;
  ++m_position;
  m_backEnabled = m_position > 0;
  // With 3 parameters, the step from 0 to 1 keeps "&Dalej >>" enabled, while the step from 1 to 2
  // switches to "&Koniec" and disables it.
  if (paramCount() == m_position + 1) {
    m_forwardCaption = kLastStepCaption;
    m_forwardEnabled = false;
  }
  return true;
}

bool AppletSession::back() {
  if (m_position <= 0) return false;
  --m_position;
  m_forwardCaption = kForwardCaption;
  // After a step back the position is below the last index, so this re-enables forward and
  // restores its caption.
  m_forwardEnabled = paramCount() != m_position;
  m_backEnabled = m_position > 0;
  return true;
}

QString AppletSession::stepLabel() const {
  // Counts from 1 for display. With no parameters it shows "Parametr 0 z N", where N is the
  // description's paramCount field rather than params.size().
  const int shown = paramCount() == 0 ? 0 : m_position + 1;
  return QStringLiteral("Parametr %1 z %2").arg(shown).arg(m_description.paramCount);
}

ParamType AppletSession::pageType() const {
  if (m_askNothing) return ParamType::NoParam;
  // Without m_askNothing there are at least two parameters and m_position stays within them, so
  // the index is valid.
  return m_description.params[m_position].type;
}

int AppletSession::editedParam() const {
  return pageType() == ParamType::NoParam ? -1 : m_position;
}

}  // namespace ostrel
