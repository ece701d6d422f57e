#pragma once
// An applet description (".apl" in the folder "aplety"): an INI file naming the applet's
// folder and files, seven proposed attributes of the APPLET element and the parameters the
// user is asked for, one section per parameter.
#include <QList>
#include <QString>
#include <QStringList>
#include <array>

namespace ostrel {

// Kinds of parameter input, as stored in the "type" key.
enum class ParamType { File = 0, Number = 1, Text = 2, Color = 3, Choice = 4, NoParam = 5 };

// The seven attributes in the order the description lists them.
enum AttributeIndex { AttrAlt, AttrAlign, AttrHeight, AttrWidth, AttrId, AttrVspace, AttrHspace };
inline constexpr int kAttributeCount = 7;
// INI keys of the attributes, indexed by AttributeIndex.
const std::array<QString, kAttributeCount>& attributeKeys();

struct ParamDescription {
  ParamType type = ParamType::Text;
  QString typeText = QStringLiteral("2");  // the "type" value as stored
  QString opis;
  QString defaultValue;
  QStringList choices;
  QString name;
  QString required = QStringLiteral("t");
  QString checked = QStringLiteral("t");
};

struct AppletDescription {
  QString opis;  // line breaks decoded
  // A non-empty value proposes the attribute; indexed by AttributeIndex.
  std::array<QString, kAttributeCount> attributes;
  QString dir;
  int fileCount = 0;
  int paramCount = 0;
  QStringList files;  // fileCount + 1 entries; the first is the applet's main class
  QList<ParamDescription> params;
  // Polish messages about parts of the description that could not be used as written.
  QStringList problems;
  // Set when the file exists but could not be read (the description is then all defaults).
  QString readError;
};

// The largest "files" and "params" a description may give.
inline constexpr int kMaxCount = 1000;

inline const QString kDefaultOpis = QStringLiteral("opsik defaultowy;");

// Reads a description; a missing file reads as all defaults.
AppletDescription readAppletDescription(const QString& path);

// Stored line breaks: byte 0xFF stands for CR and 0xFE for LF.
QString decodeOpis(const QString& stored);
// "a+b+c" -> a, b: every choice is followed by '+', text after the last '+' is ignored.
QStringList splitChoices(const QString& values);
// The "type" value as a kind; false when it is no number of a known kind.
bool parseParamType(const QString& text, ParamType* type);

// File names (extension included) of the descriptions in a folder, sorted by name.
QStringList listAppletDescriptions(const QString& folder);

}  // namespace ostrel
