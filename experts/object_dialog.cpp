/*
 * Builds the "Obiekt" window with four tabs plus a description tab. The OBJECT page is a grid of
 * check box and line edit rows. The EMBED page holds rows of text, spin box and list values and a
 * music group. The window then adds style and script code panels. settings() reads every control
 * and records whether the OBJECT page is in front, which decides the tag built. setSettings()
 * writes values before boxes and restores the page in front. The two file buttons share
 * chooseFile() and write the host's address for the picked path.
 */
#include "experts/object_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

#include "common/prompter.h"
#include "experts/code_panel.h"
#include "experts/expert_controls.h"
#include "experts/expert_host.h"
#include "experts/panel_settings.h"

namespace {

// An empty hint leaves the box without a tooltip; on the OBJECT page some rows pass the attribute
// name as their hint.
QCheckBox* box(const QString& caption, const QString& name, QWidget* parent,
               const QString& hint = QString()) {
  auto* b = new QCheckBox(caption, parent);
  b->setObjectName(name);
  if (!hint.isEmpty()) b->setToolTip(hint);
  return b;
}

// The editable lists of this window start empty.
QComboBox* objectList(const QString& name, const QStringList& items, QWidget* parent) {
  return experts::namedList(name, items, true, parent);
}

// Starts at 10 and steps by 10.
QSpinBox* embedSizeField(const QString& name, QWidget* parent) {
  auto* n = experts::namedSpinBox(name, 0, parent);
  n->setSingleStep(10);
  n->setValue(10);
  return n;
}

QPushButton* fileButton(const QString& caption, const QString& name, QWidget* parent) {
  auto* b = new QPushButton(caption, parent);
  b->setObjectName(name);
  b->setToolTip(QStringLiteral("Wybierz plik"));
  // Without auto-default, focusing the button does not make it the dialog's default, so Enter does
  // not open the file dialog.
  b->setAutoDefault(false);
  return b;
}

}  // namespace

ObjectDialog::ObjectDialog(ExpertHost& host, QWidget* parent)
    : ExpertWindow(QStringLiteral("TForm10"), QStringLiteral("Obiekt"), parent), m_host(host) {
  cancelButton()->setText(QStringLiteral("&Cofnij  [Esc]"));
  // The page pointer is kept because settings() and setSettings() compare the current tab against
  // it.
  m_objectPage = buildObjectPage();
  tabs()->addTab(m_objectPage, QStringLiteral("Obiekt"));
  tabs()->addTab(buildEmbedPage(), QStringLiteral("EMBED"));
  m_style = new experts::CodePanel(host, experts::CodePanel::Kind::Style, QStringLiteral("Styl"),
                                   experts::CodePanel::styleDesignText(2));
  tabs()->addTab(m_style, QStringLiteral("Styl"));
  m_script = new experts::CodePanel(host, experts::CodePanel::Kind::Script,
                                    QStringLiteral("JavaScript"), experts::CodePanel::emptyLines(10));
  tabs()->addTab(m_script, QStringLiteral("Skrypt"));
  addDescriptionTab(QStringLiteral("obiekt.txt"));
  // Index 1 is the EMBED page, since the OBJECT page was added first, so a freshly built window
  // gives an EMBED tag until the user switches.
  tabs()->setCurrentIndex(1);
}

QWidget* ObjectDialog::buildObjectPage() {
  auto* page = new QWidget;
  page->setObjectName(QStringLiteral("obiekt"));
  auto* grid = new QGridLayout(page);
  int row = 0;
  // row is captured by reference, so each call lands on the next grid row. The box goes in column
  // 0 and the control in column 1, and the two are tied so that editing the control ticks the box.
  const auto place = [&](QCheckBox* b, QWidget* control) {
    grid->addWidget(b, row, 0);
    grid->addWidget(control, row, 1);
    experts::tickOnChange(b, control);
    ++row;
  };
  // The box gets the object name "ch" plus name and the field gets name itself; for example
  // "height" gives a box "chheight" and a field "height".
  const auto line = [&](const QString& caption, const QString& name, const QString& hint) {
    Row r{box(caption, QStringLiteral("ch") + name, page, hint), new QLineEdit(page)};
    r.field->setObjectName(name);
    place(r.box, r.field);
    return r;
  };
  m_alignOn = box(QStringLiteral("W&yrównanie"), QStringLiteral("chAlign"), page,
                  QStringLiteral("align"));
  m_align =
      objectList(QStringLiteral("align"),
                 {QStringLiteral("BASELINE"), QStringLiteral("CENTER"), QStringLiteral("LEFT"),
                  QStringLiteral("RIGHT"), QStringLiteral("TEXTBOTTOM"),
                  QStringLiteral("TEXTMIDDLE"), QStringLiteral("TEXTTOP")},
                 page);
  place(m_alignOn, m_align);
  m_height = line(QStringLiteral("Wy&sokość"), QStringLiteral("height"), {});
  m_width = line(QStringLiteral("S&zerokość"), QStringLiteral("width"), {});
  m_border = line(QStringLiteral("&Ramka"), QStringLiteral("border"), QStringLiteral("border"));
  m_standby = line(QStringLiteral("&Komunikat"), QStringLiteral("standby"), QStringLiteral("Standby"));
  m_vspace = line(QStringLiteral("Margines p&ion"), QStringLiteral("vspace"), {});
  m_hspace = line(QStringLiteral("Margines p&oz"), QStringLiteral("hspace"), QStringLiteral("hspace"));
  // The row is saved before line() moves it on, so the file button lands beside the codebase
  // field. Align takes row 0 and six lines follow, so codebaseRow is 7.
  const int codebaseRow = row;
  m_codebase = line(QStringLiteral("Code&base"), QStringLiteral("codebase"), {});
  m_type = line(QStringLiteral("&Typ"), QStringLiteral("type"), {});
  m_codetype = line(QStringLiteral("Cod&etype"), QStringLiteral("codetype"), {});
  m_classid = line(QStringLiteral("C&lassid"), QStringLiteral("classid"), {});
  m_data = line(QStringLiteral("&Data"), QStringLiteral("data"), {});
  m_name = line(QStringLiteral("&Nazwa"), QStringLiteral("name"), {});
  QPushButton* file = fileButton(QStringLiteral("&plik"), QStringLiteral("plikCodebase"), page);
  grid->addWidget(file, codebaseRow, 2);
  grid->setColumnMinimumWidth(1, 240);
  // The last line ("name") sits at row 12, so row 13 takes the spare height and keeps the rows
  // packed at the top.
  grid->setRowStretch(row, 1);
  connect(file, &QPushButton::clicked, this, &ObjectDialog::chooseCodebase);
  return page;
}

QWidget* ObjectDialog::buildEmbedPage() {
  auto* page = new QWidget;
  page->setObjectName(QStringLiteral("embed"));
  auto* grid = new QGridLayout(page);

  // The source box starts ticked, so an EMBED tag carries src unless the user unticks it.
  m_src = {box(QStringLiteral("&Źródło"), QStringLiteral("chSrc"), page), new QLineEdit(page)};
  m_src.box->setChecked(true);
  m_src.field->setObjectName(QStringLiteral("src"));
  QPushButton* file = fileButton(QStringLiteral("..."), QStringLiteral("plikZrodla"), page);
  m_embedName = {box(QStringLiteral("&Nazwa"), QStringLiteral("chEmbedName"), page),
                 new QLineEdit(page)};
  m_embedName.field->setObjectName(QStringLiteral("embedName"));
  m_embedHeightOn = box(QStringLiteral("Wy&sokość"), QStringLiteral("chEmbedHeight"), page);
  m_embedHeight = embedSizeField(QStringLiteral("embedHeight"), page);
  m_embedWidthOn = box(QStringLiteral("S&zerokość"), QStringLiteral("chEmbedWidth"), page);
  m_embedWidth = embedSizeField(QStringLiteral("embedWidth"), page);
  m_embedBorderOn = box(QStringLiteral("&Ramka"), QStringLiteral("chEmbedBorder"), page);
  m_embedBorder = embedSizeField(QStringLiteral("embedBorder"), page);
  m_embedAlignOn = box(QStringLiteral("W&yrównanie"), QStringLiteral("chEmbedAlign"), page);
  m_embedAlign = objectList(
      QStringLiteral("embedAlign"),
      {QStringLiteral("left"), QStringLiteral("center"), QStringLiteral("right"),
       QStringLiteral("justify"), QStringLiteral("top"), QStringLiteral("middle"),
       QStringLiteral("bottom"), QStringLiteral("absmiddle"), QStringLiteral("absbottom"),
       QStringLiteral("texttop"), QStringLiteral("baseline")},
      page);

  // Each pair goes on grid row i and is tied by tickOnChange, just as place() does on the OBJECT
  // page.
  const QList<std::pair<QCheckBox*, QWidget*>> rows = {
      {m_src.box, m_src.field},         {m_embedName.box, m_embedName.field},
      {m_embedHeightOn, m_embedHeight}, {m_embedWidthOn, m_embedWidth},
      {m_embedBorderOn, m_embedBorder}, {m_embedAlignOn, m_embedAlign}};
  for (int i = 0; i < rows.size(); ++i) {
    grid->addWidget(rows[i].first, i, 0);
    grid->addWidget(rows[i].second, i, 1);
    experts::tickOnChange(rows[i].first, rows[i].second);
  }
  // Row 0 holds the source row, so the file button sits beside the source field.
  grid->addWidget(file, 0, 2);
  grid->setColumnMinimumWidth(1, 240);

  // The three indented boxes are not tied to m_music here; buildEmbedTag writes them only when
  // m_music is ticked.
  auto* musicGroup = new QGroupBox(page);
  auto* musicLayout = new QVBoxLayout(musicGroup);
  m_music = box(QStringLiteral("&Muzyka:"), QStringLiteral("chMuzyka"), musicGroup);
  m_autostart = box(QStringLiteral("&Autostart"), QStringLiteral("chAutostart"), musicGroup,
                    QStringLiteral("Powoduje odgrywanie muzyczki zaraz po załadowaniu strony"));
  m_hidden = box(QStringLiteral("&Ukrywanie"), QStringLiteral("chUkrywanie"), musicGroup,
                 QStringLiteral("Powoduje ukrycie panelu strującego odtwarzaniem dźwięku"));
  m_loop = box(QStringLiteral("&Powtarzanie"), QStringLiteral("chPowtarzanie"), musicGroup);
  musicLayout->addWidget(m_music);
  for (QCheckBox* b : {m_autostart, m_hidden, m_loop}) {
    auto* indented = new QHBoxLayout;
    indented->addSpacing(20);
    indented->addWidget(b);
    musicLayout->addLayout(indented);
  }
  // With six rows the group sits on row 6 across all three columns, and row 7 takes the stretch.
  grid->addWidget(musicGroup, rows.size(), 0, 1, 3);
  grid->setRowStretch(rows.size() + 1, 1);
  connect(file, &QPushButton::clicked, this, &ObjectDialog::chooseSource);
  return page;
}

ObjectSettings ObjectDialog::settings() const {
  ObjectSettings s;
  // Only the OBJECT page counts as true; any other tab in front, such as Styl or Skrypt, gives an
  // EMBED tag.
  s.objectPage = tabs()->currentWidget() == m_objectPage;
  s.alignOn = m_alignOn->isChecked();
  s.align = m_align->currentText();
  // Each Row gives both its tick and its text, whatever the tick is.
  const auto read = [](const Row& r, bool& on, QString& text) {
    on = r.box->isChecked();
    text = r.field->text();
  };
  read(m_height, s.heightOn, s.height);
  read(m_width, s.widthOn, s.width);
  read(m_border, s.borderOn, s.border);
  read(m_standby, s.standbyOn, s.standby);
  read(m_vspace, s.vspaceOn, s.vspace);
  read(m_hspace, s.hspaceOn, s.hspace);
  read(m_codebase, s.codebaseOn, s.codebase);
  read(m_type, s.typeOn, s.type);
  read(m_codetype, s.codetypeOn, s.codetype);
  read(m_classid, s.classidOn, s.classid);
  read(m_data, s.dataOn, s.data);
  read(m_name, s.nameOn, s.name);
  experts::readPanel(*m_script, s.scriptOn, s.script);
  experts::readPanel(*m_style, s.styleOn, s.style);
  read(m_src, s.embedSrcOn, s.embedSrc);
  read(m_embedName, s.embedNameOn, s.embedName);
  s.embedHeightOn = m_embedHeightOn->isChecked();
  s.embedHeight = m_embedHeight->value();
  s.embedWidthOn = m_embedWidthOn->isChecked();
  s.embedWidth = m_embedWidth->value();
  s.embedBorderOn = m_embedBorderOn->isChecked();
  s.embedBorder = m_embedBorder->value();
  s.embedAlignOn = m_embedAlignOn->isChecked();
  s.embedAlign = m_embedAlign->currentText();
  s.music = m_music->isChecked();
  s.autostart = m_autostart->isChecked();
  s.hidden = m_hidden->isChecked();
  s.loop = m_loop->isChecked();
  return s;
}

void ObjectDialog::setSettings(const ObjectSettings& s) {
  // Values first, boxes last: setting a value ticks its box.
  const auto write = [](Row& r, bool on, const QString& text) {
    r.field->setText(text);
    r.box->setChecked(on);
  };
  // setEditText on these editable lists shows the saved text even when it is not one of the items.
  m_align->setEditText(s.align);
  m_embedAlign->setEditText(s.embedAlign);
  m_embedHeight->setValue(s.embedHeight);
  m_embedWidth->setValue(s.embedWidth);
  m_embedBorder->setValue(s.embedBorder);
  // The align box is set after the list text for the same reason as the other boxes.
  m_alignOn->setChecked(s.alignOn);
  write(m_height, s.heightOn, s.height);
  write(m_width, s.widthOn, s.width);
  write(m_border, s.borderOn, s.border);
  write(m_standby, s.standbyOn, s.standby);
  write(m_vspace, s.vspaceOn, s.vspace);
  write(m_hspace, s.hspaceOn, s.hspace);
  write(m_codebase, s.codebaseOn, s.codebase);
  write(m_type, s.typeOn, s.type);
  write(m_codetype, s.codetypeOn, s.codetype);
  write(m_classid, s.classidOn, s.classid);
  write(m_data, s.dataOn, s.data);
  write(m_name, s.nameOn, s.name);
  write(m_src, s.embedSrcOn, s.embedSrc);
  write(m_embedName, s.embedNameOn, s.embedName);
  m_embedHeightOn->setChecked(s.embedHeightOn);
  m_embedWidthOn->setChecked(s.embedWidthOn);
  m_embedBorderOn->setChecked(s.embedBorderOn);
  m_embedAlignOn->setChecked(s.embedAlignOn);
  m_music->setChecked(s.music);
  m_autostart->setChecked(s.autostart);
  m_hidden->setChecked(s.hidden);
  m_loop->setChecked(s.loop);
  experts::writePanel(*m_script, s.scriptOn, s.script);
  experts::writePanel(*m_style, s.styleOn, s.style);
  // When the saved page is EMBED, the current tab is left alone unless it is the OBJECT page, in
  // which case it moves to EMBED at index 1. A Styl or Skrypt tab in front therefore stays in
  // front.
  if (s.objectPage)
    tabs()->setCurrentWidget(m_objectPage);
  else if (tabs()->currentWidget() == m_objectPage)
    tabs()->setCurrentIndex(1);
}

// Both callers treat an empty result as no file chosen.
QString ObjectDialog::chooseFile() {
  FileDialogRequest request;
  request.title = QStringLiteral("Otwórz plik");
  request.filters = {QStringLiteral("Wszystkie pliki (*)")};
  return m_host.prompter().openFileName(request);
}

void ObjectDialog::chooseCodebase() {
  const QString path = chooseFile();
  if (path.isEmpty()) return;
  // The field gets whatever the host's addressFor returns for the path, and the box is ticked so
  // the value is used.
  m_codebase.field->setText(m_host.addressFor(path));
  m_codebase.box->setChecked(true);
}

void ObjectDialog::chooseSource() {
  const QString path = chooseFile();
  if (path.isEmpty()) return;
  m_src.field->setText(m_host.addressFor(path));
  m_src.box->setChecked(true);
}
