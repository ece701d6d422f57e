#pragma once
// The script expert "Klepko!": experts described by ".kex" files of "dane/eksperci" ask a few
// questions one page at a time and assemble the answers into a piece of HTML or script.
// A ".kex" file is an INI file: section "WIZARD" (opis, autor, wersja, start, bye, lparam) and
// one section "PARAM1" ... "PARAMn" per question (typ, ops, def, pre, kod, enb, req). The texts
// opis, start, bye, ops, pre and kod keep their line breaks encoded (CR as 0xFE, LF as 0xFF).
// ScriptExpertWizard is the state of the wizard window; the window shows it and forwards
// the buttons.
#include <QColor>
#include <QList>
#include <QString>
#include <QStringList>

class IniFile;

namespace kex {

// Relative to the program folder.
inline const QString kFolder = QStringLiteral("dane/eksperci");
inline const QString kSuffix = QStringLiteral(".kex");

// Defaults of missing keys.
inline const QString kMissingText = QStringLiteral("Błąd!!!");
inline const QString kMissingParameterText = QStringLiteral("BŁĄD!!");
constexpr int kDefaultParameterCount = 2;
// More questions than anyone would answer: a larger "lparam" is taken as this many.
constexpr int kMaxParameterCount = 1000;

struct Header {
  QString opis, autor, wersja, start, bye;  // decoded
  int lparam = kDefaultParameterCount;
};

struct Parameter {
  QString typ, ops, def, pre, kod, enb, req;  // ops, pre, kod decoded
  // "T" puts the answer into the result; any other value leaves it out.
  bool contributes() const { return enb == QLatin1String("T"); }
};

Header readHeader(const IniFile& file);
// PARAM1 to PARAMn with their defaults.
QList<Parameter> readParameters(const IniFile& file, int n);

// The expert files of a folder (names with their extension), sorted; a missing folder gives none.
QStringList listExperts(const QString& folder);

// The colour field of the page "Kolor": "#" and six upper-case hexadecimal digits.
QString colorValue(const QColor& color);
// Its drop-down: the sixteen colour names.
const QStringList& colorNames();

}  // namespace kex

class ScriptExpertWizard {
public:
  enum class Page { Powitanie, Tekst, Liczba, Plik, Kolor, Font };

  inline static const QString kInitialTitle = QStringLiteral("Ekspert ...");
  inline static const QString kInitialInfo = QStringLiteral("...krok po kroku do celu");
  inline static const QString kNextCaption = QStringLiteral("&Dalej  >>");
  inline static const QString kFinishCaption = QStringLiteral("&Zakończ");
  inline static const QString kBackCaption = QStringLiteral("&Wstecz");
  inline static const QString kCancelCaption = QStringLiteral("&Cofnij");
  inline static const QString kLastStepInfo = QStringLiteral("Ostatni krok");
  static const QString& initialDescription();

  // `folder` is "dane/eksperci" of the program folder; its experts are listed at once.
  explicit ScriptExpertWizard(QString folder);

  const QStringList& experts() const { return m_experts; }
  const QString& title() const { return m_title; }
  const QString& info() const { return m_info; }
  // The box "Opis eksperta:".
  const QString& description() const { return m_description; }
  const QString& picked() const { return m_picked; }

  Page page() const { return m_page; }
  // The question and the input of the page shown (for "Font", the font name to select).
  const QString& question() const { return m_question; }
  const QString& input() const { return m_input; }
  const QString& nextCaption() const { return m_nextCaption; }
  bool backEnabled() const { return m_backEnabled; }
  // 0-based step, and the number of questions of the started expert.
  int step() const { return m_step; }
  int stepCount() const { return m_parameters.size(); }
  const QList<kex::Parameter>& parameters() const { return m_parameters; }
  QString value(int k) const { return m_values.value(k); }

  // Once finished or cancelled the window closes; result() is then its `dialogResult`
  // (empty after "&Cofnij").
  bool closed() const { return m_closed; }
  const QString& result() const { return m_result; }

  // A click on an expert of the list.
  void pick(const QString& fileName);
  // "&Dalej": on "Powitanie" starts the picked expert; on a question page takes `input` as
  // the answer and goes on, finishing after the last one.
  void next(const QString& input = {});
  // "&Wstecz": the answer typed so far is kept for when the step is shown again.
  void back(const QString& input = {});
  // "&Cofnij" or Esc.
  void cancel();

private:
  void showStep();
  void finish();
  QString path(const QString& fileName) const;

  QString m_folder;
  QStringList m_experts;
  QString m_picked;
  QString m_title = kInitialTitle;
  QString m_info = kInitialInfo;
  QString m_description;
  Page m_page = Page::Powitanie;
  QString m_question, m_input;
  QString m_nextCaption = kNextCaption;
  bool m_backEnabled = false;
  int m_step = 0;
  kex::Header m_header;
  QList<kex::Parameter> m_parameters;
  QStringList m_values;
  bool m_closed = false;
  QString m_result;
};
