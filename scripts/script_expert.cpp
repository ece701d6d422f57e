/*
 * Reads expert files and drives the wizard as plain state with no widgets, so a window only
 * forwards its buttons and redraws from the getters. pick() reads just the header. next() on the
 * welcome page reads the file again, seeds each answer with its def value and walks the steps.
 * back() keeps the typed answer; from the first step it returns to the welcome page and drops all
 * answers. finish() or cancel() sets the closed flag, after which pick, next and back do nothing.
 */
#include "scripts/script_expert.h"

#include <QDir>

#include "common/ini_file.h"
#include "common/line_break_encoding.h"
#include "common/text_lines.h"

namespace kex {

// Missing keys fall back to kMissingText, so a bad file shows that marker instead of failing. Only
// opis, start and bye are decoded; autor and wersja are taken as stored.
Header readHeader(const IniFile& file) {
  const QString w = QStringLiteral("WIZARD");
  Header h;
  h.opis = DecodeLineBreaks(file.readString(w, QStringLiteral("opis"), kMissingText));
  h.autor = file.readString(w, QStringLiteral("autor"), kMissingText);
  h.wersja = file.readString(w, QStringLiteral("wersja"), kMissingText);
  h.start = DecodeLineBreaks(file.readString(w, QStringLiteral("start"), kMissingText));
  h.bye = DecodeLineBreaks(file.readString(w, QStringLiteral("bye"), kMissingText));
  h.lparam = file.readInteger(w, QStringLiteral("lparam"), kDefaultParameterCount);
  return h;
}

// n is clamped to 0..kMaxParameterCount, so a negative lparam reads nothing and 5000 reads 1000
// sections. Sections are 1-based: n = 3 reads PARAM1, PARAM2 and PARAM3. Because enb defaults to
// "T", a question without that key still contributes.
QList<Parameter> readParameters(const IniFile& file, int n) {
  QList<Parameter> out;
  n = qBound(0, n, kMaxParameterCount);
  out.reserve(n);
  for (int k = 1; k <= n; ++k) {
    const QString s = QStringLiteral("PARAM%1").arg(k);
    Parameter p;
    p.typ = file.readString(s, QStringLiteral("typ"), kMissingParameterText);
    p.ops = DecodeLineBreaks(file.readString(s, QStringLiteral("ops"), kMissingParameterText));
    p.def = file.readString(s, QStringLiteral("def"));
    p.pre = DecodeLineBreaks(file.readString(s, QStringLiteral("pre")));
    p.kod = DecodeLineBreaks(file.readString(s, QStringLiteral("kod"), kMissingText));
    p.enb = file.readString(s, QStringLiteral("enb"), QStringLiteral("T"));
    p.req = file.readString(s, QStringLiteral("req"), QStringLiteral("T"));
    out << p;
  }
  return out;
}

QStringList listExperts(const QString& folder) {
  const QDir dir(folder);
  // The empty check comes first because a QDir on an empty path refers to the current directory.
  if (folder.isEmpty() || !dir.exists()) return {};
  QStringList names;
  // Names are sorted without regard to case, and the suffix test also ignores case, so "Menu.KEX"
  // is listed.
  for (const QString& name : dir.entryList(QDir::Files, QDir::Name | QDir::IgnoreCase))
    if (name.endsWith(kSuffix, Qt::CaseInsensitive)) names << name;
  return names;
}

// Each channel becomes two hexadecimal digits padded with '0', then the whole text is upper-cased:
// red 255, green 128, blue 5 gives "#ff8005", then "#FF8005".
QString colorValue(const QColor& color) {
  return QStringLiteral("#%1%2%3")
      .arg(color.red(), 2, 16, QLatin1Char('0'))
      .arg(color.green(), 2, 16, QLatin1Char('0'))
      .arg(color.blue(), 2, 16, QLatin1Char('0'))
      .toUpper();
}

const QStringList& colorNames() {
  static const QStringList names{"black", "maroon", "green",  "olive",   "navy", "purple",
                                 "teal",  "gray",   "silver", "red",     "lime", "yellow",
                                 "blue",  "fuchsia", "aqua",  "white"};
  return names;
}

}  // namespace kex

namespace {

// The page a "typ" names; false for any other text.
bool pageFor(const QString& typ, ScriptExpertWizard::Page* page) {
  using Page = ScriptExpertWizard::Page;
  // Matching is exact and case-sensitive, so "tekst" names no page. Powitanie is absent, so no typ
  // leads back to the welcome page.
  static const QList<QPair<QString, Page>> pages{{QStringLiteral("Tekst"), Page::Tekst},
                                                 {QStringLiteral("Liczba"), Page::Liczba},
                                                 {QStringLiteral("Plik"), Page::Plik},
                                                 {QStringLiteral("Kolor"), Page::Kolor},
                                                 {QStringLiteral("Font"), Page::Font}};
  for (const auto& p : pages) {
    if (p.first == typ) {
      *page = p.second;
      return true;
    }
  }
  return false;
}

}  // namespace

const QString& ScriptExpertWizard::initialDescription() {
  static const QString text = textlines::joinCrLf(
      {QStringLiteral("Ten ekspert pozwali Ci na wykorzystanie nawet najbardziej "),
       QStringLiteral("zaawansowanych możliwości języka HTML w banalny sposób."),
       QStringLiteral("Wybierz tylko eksperta którego chcesz użyć i wpisz wymagane parametry.")});
  return text;
}

ScriptExpertWizard::ScriptExpertWizard(QString folder)
    : m_folder(std::move(folder)), m_experts(kex::listExperts(m_folder)),
      m_description(initialDescription()) {}

QString ScriptExpertWizard::path(const QString& fileName) const {
  return m_folder.endsWith(QLatin1Char('/')) ? m_folder + fileName
                                             : m_folder + QLatin1Char('/') + fileName;
}

void ScriptExpertWizard::pick(const QString& fileName) {
  // A pick counts only on the welcome page of an open wizard. It reads the header alone; the
  // parameters wait for next().
  if (m_closed || m_page != Page::Powitanie || fileName.isEmpty()) return;
  m_picked = fileName;
  m_title = QStringLiteral("Ekspert ") + fileName;
  m_header = kex::readHeader(IniFile(path(fileName)));
  m_description = m_header.opis;
  m_info = QStringLiteral("Autor: ") + m_header.autor + QStringLiteral(" wersja: ") + m_header.wersja;
}

void ScriptExpertWizard::next(const QString& input) {
  if (m_closed) return;
  if (m_page == Page::Powitanie && m_parameters.isEmpty()) {
    if (m_picked.isEmpty()) return;
    // The file is read again: whatever an earlier start read is dropped.
    const IniFile file(path(m_picked));
    m_header = kex::readHeader(file);
    m_parameters = kex::readParameters(file, m_header.lparam);
    m_values.clear();
    for (const kex::Parameter& p : m_parameters) m_values << p.def;
    m_backEnabled = true;
    m_step = 0;
    // An expert without questions has nothing to ask: its result is ready.
    if (m_parameters.isEmpty()) {
      finish();
      return;
    }
    showStep();
    // With one question the first step is also the last, so the caption becomes "&Zakończ" at once
    // while the info stays "Krok 1 z 1".
    if (m_parameters.size() == 1) m_nextCaption = kFinishCaption;
    return;
  }
  // The answer is stored before advancing. With three questions, the steps go 0 to 1, then 1 to 2
  // (the last step, which switches caption and info), then 2 to 3, which equals the count and
  // finishes.
  m_values[m_step] = input;
  ++m_step;
  if (m_step == m_parameters.size()) {
    finish();
    return;
  }
  showStep();
  if (m_step == m_parameters.size() - 1) {
    m_nextCaption = kFinishCaption;
    m_info = kLastStepInfo;
  }
}

void ScriptExpertWizard::back(const QString& input) {
  if (m_closed || m_parameters.isEmpty()) return;
  m_values[m_step] = input;
  m_nextCaption = kNextCaption;
  if (m_step > 0) {
    --m_step;
    showStep();
    return;
  }
  // From the first step, back() returns to the welcome page and discards parameters and answers.
  // The picked file, title and description stay, so "&Dalej" restarts the same expert.
  m_page = Page::Powitanie;
  m_info.clear();
  m_question.clear();
  m_input.clear();
  m_parameters.clear();
  m_values.clear();
  m_backEnabled = false;
}

void ScriptExpertWizard::cancel() {
  m_result.clear();
  m_closed = true;
}

void ScriptExpertWizard::showStep() {
  // m_step must be below the parameter count; next() and back() ensure this before every call.
  const kex::Parameter& p = m_parameters.at(m_step);
  // A typ that names no page leaves the page shown before.
  pageFor(p.typ, &m_page);
  m_info = QStringLiteral("Krok %1 z %2").arg(m_step + 1).arg(m_parameters.size());
  m_input = m_values.at(m_step);
  m_question = p.ops;
}

void ScriptExpertWizard::finish() {
  // The result is start, then pre + answer + kod for each contributing question in order, then
  // bye. With start "<A>", one question with pre "x=", answer "5" and kod ";", and an empty bye,
  // the result is "<A>x=5;". A non-contributing question adds not even its pre or kod.
  QString result = m_header.start;
  for (int k = 0; k < m_parameters.size(); ++k) {
    const kex::Parameter& p = m_parameters.at(k);
    if (p.contributes()) result += p.pre + m_values.at(k) + p.kod;
  }
  result += m_header.bye;
  m_result = result;
  m_closed = true;
}
