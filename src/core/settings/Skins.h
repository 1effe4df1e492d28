#pragma once
// Skins: a picture file for each of the 41 button faces, or "none" for the
// built-in picture.
#include <QString>

namespace skins {

inline const QString CurrentSkinFile = QStringLiteral("Settings\\skin.ini");
inline const QString SkinFolder = QStringLiteral("skins");
inline const QString SkinPattern = QStringLiteral("*.inf");
constexpr int Entries = 41;
constexpr int PreviewEntries = 22;

// One face of a picture button: the skin's picture index (1..41) and the
// built-in picture (101..131) shown when the skin has none.
struct FacePair {
    int index;
    int builtin;
    friend constexpr bool operator==(FacePair, FacePair) = default;
};

// Every face of every picture button, by window and button.
namespace face {
constexpr FacePair GameNewGame{1, 105}, GameNewGamePressed{30, 124};
constexpr FacePair GameNumber{2, 106}, GameNumberPressed{31, 125};
constexpr FacePair GameEditor{3, 107}, GameEditorPressed{32, 126};
constexpr FacePair GameOptions{4, 108}, GameOptionsPressed{33, 127};
constexpr FacePair GameHelp{6, 109}, GameHelpPressed{34, 121};
constexpr FacePair GameQuit{5, 110}, GameQuitPressed{35, 122};

constexpr FacePair EditorNew{7, 103}, EditorNewPressed{29, 123};
constexpr FacePair EditorOpen{8, 104}, EditorOpenPressed{23, 117};
constexpr FacePair EditorSave{9, 101}, EditorSavePressed{24, 118};
constexpr FacePair EditorSaveBarred{10, 102}; // a state, not a pressed face
constexpr FacePair EditorOptions{11, 108}, EditorOptionsPressed{26, 120};
constexpr FacePair EditorGame{12, 111}, EditorGamePressed{25, 119};
constexpr FacePair EditorQuit{13, 110}, EditorQuitPressed{28, 122};
constexpr FacePair EditorHelp{14, 109}, EditorHelpPressed{27, 121};

constexpr FacePair OptionsSkins{15, 112}, OptionsSkinsPressed{36, 128};
constexpr FacePair OptionsApply{16, 114}, OptionsApplyPressed{22, 131}; // all three Apply buttons
constexpr FacePair OptionsHelp{17, 109}, OptionsHelpPressed{41, 121};
constexpr FacePair OptionsEditor{18, 107}, OptionsEditorPressed{40, 126};
constexpr FacePair OptionsGame{19, 111}, OptionsGamePressed{39, 119};
constexpr FacePair OptionsLanguages{20, 115}, OptionsLanguagesPressed{37, 129};
constexpr FacePair OptionsGeneral{21, 116}, OptionsGeneralPressed{38, 130};
} // namespace face

// Built-in picture the skin preview shows in every slot when applying a
// skin failed.
constexpr int ErrorPicture = 113;

// Where a face comes from, given a skin entry and the built-in picture to
// fall back on: "none" means the built-in picture, the empty entry no
// picture, anything else a picture file (which, when it cannot be read,
// gives the built-in picture too).
struct FaceSource {
    enum Kind { Builtin, File, Nothing } kind;
    QString file; // File: the entry as written
    int builtin;  // Builtin, and File when the file cannot be read
};
FaceSource faceSource(const QString& entry, int builtin);

// The current skin's entry for index 1..41; "none" when the current skin is
// missing or short; empty for any other index.
QString skinPicture(int index);

// Entry 1..22 of a skin file; "none" when it cannot be opened or has fewer
// than 22 entries; empty for any other index.
QString skinFilePicture(const QString& file, int index);

// Makes a skin file current: its first 41 entries, each quoted on a line of
// its own. A file of fewer than 41 entries, or a failed write, changes
// nothing and gives false.
bool applySkin(const QString& file);

} // namespace skins
