#pragma once
// The numbers of the text catalogue, by what each text is for. The numbers
// are what language files store (text n on line n + 1), so they never change.

namespace text {

enum Number : int {
    ClueEntryTitle = 1,          // clue prompt's title; the cell number follows
    ClueEntryPrompt = 2,         // clue prompt's text; the cell number follows
    Error = 3,                   // title of the clue and options errors
    ClueTooLong = 4,
    ClueTooLarge = 5,
    EditorCaption = 6,
    AuthorNoteTitle = 7,
    AuthorNotePrompt = 8,
    SaveFailed = 9,
    SaveFailedTitle = 10,
    CrosswordNumberPrompt = 11,  // the number of crosswords follows
    CrosswordNumberTitle = 12,
    OpeningErrorTitle = 13,
    BadCrosswordNumber = 14,     // the number of crosswords follows
    DatabaseReadError = 15,
    DatabaseReadErrorToo = 16,   // asked for by no window
    RecordNamePrompt = 17,       // asked for by no window
    RecordsCaption = 18,
    NamesHeading = 19,
    ScoresHeading = 20,
    TimeHeading = 21,
    AnonymousAuthor = 22,
    OptionsCaption = 23,
    SkinsCaption = 24,
    LanguagesCaption = 25,
    GameCaption = 26,            // also credits line 14
    HelpCaption = 27,
    HelpProductName = 28,
    AlreadyRunning = 29,
    GeneralCaption = 30,
    AnimateIconOption = 31,
    ManyStartsOption = 32,
    TipsOption = 33,
    TipTitle = 34,
    NewCrosswordQuestion = 35,
    NewCrosswordTitle = 36,
    SaveQuestion = 37,
    SaveTitle = 38,
    ToolTipsOption = 39,
    NewGameTip = 40,
    GameNumberTip = 41,
    EditorTip = 42,
    OptionsTip = 43,
    HelpTip = 44,
    ExitTip = 45,
    OpenCrosswordTip = 46,
    SaveCrosswordTip = 47,
    GameWindowTip = 48,
    NewCrosswordTip = 49,
    SkinBrowserTip = 50,
    LanguageBrowserTip = 51,
    GeneralSettingsTip = 52,
    CreditsHeading = 53,         // 54..61: the credited roles, in order
    FirstCreditRole = 54,
    CreditLineOne = 62,
    CreditLineTwo = 63,
    Notice = 64,
    Localizers = 65,
    SelectItem = 66,
    NoSplashOption = 67,
    LanguageDescription = 999,
};

} // namespace text
