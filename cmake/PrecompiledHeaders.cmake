# Precompiled headers: the Qt and QScintilla headers most sources include, parsed once per
# target instead of once per source. VORNA_PCH=OFF builds without them.
option(VORNA_PCH "Precompile the Qt and QScintilla headers" OFF)

set(vorna_pch_headers
  <QString> <QStringList> <QList> <QHash> <QObject> <QByteArray> <QFile> <QFileInfo> <QDir>
  <QWidget> <QDialog> <QAction> <QMenu> <QLabel> <QPushButton> <QLineEdit> <QCheckBox>
  <QComboBox> <QListWidget> <QVBoxLayout> <QHBoxLayout> <QGridLayout> <QApplication>
  <functional>)

# vorna_precompile(TARGET [EDITOR] [TESTS]): EDITOR adds the editor control's header, TESTS
# the test frameworks'.
function(vorna_precompile target)
  if(NOT VORNA_PCH)
    return()
  endif()
  cmake_parse_arguments(ARG "EDITOR;TESTS" "" "" ${ARGN})
  set(headers ${vorna_pch_headers})
  if(ARG_EDITOR)
    list(APPEND headers <Qsci/qsciscintilla.h>)
  endif()
  if(ARG_TESTS)
    list(APPEND headers <gtest/gtest.h> <QTest> <QTemporaryDir>)
  endif()
  target_precompile_headers(${target} PRIVATE ${headers})
endfunction()
