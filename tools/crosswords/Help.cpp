/*
 * Holds the tool's help as fixed texts and finds the one for a command by its name. commands gives
 * the known names, and text looks a name up there and uses its position to pick from a table of
 * its own, so the two lists must keep the same order and length. Nothing here prints:
 * parseCommand, for one, fetches a text and sends it to standard output when a command is given
 * --help.
 */
#include "Help.h"


namespace help {

namespace {

// Raw literals keep line breaks and quotes as typed: each text starts right behind the opening
// parenthesis and brings its own final line break, so it is printed with nothing added. A closing
// parenthesis followed directly by a double quote would end the literal early. The exit statuses
// listed here are the values of console::Exit and change together with them.
const char* const Overview = R"(Usage: gridelle-crosswords [--db FILE] COMMAND [OPTIONS] [ARGUMENTS]

Checks, imports, exports and builds crossword databases of Gridelle.

Commands:
  verify              check every record of the database
  import FILE|ID...   append puzzles (.non, XML, .pbn, JSON, .g, game IDs, pictures)
  export N            record N as a .non text, an XML puzzle, a game ID or a PNG
  show N              the solution of record N, '#' black and '.' white
  build DIR -o FILE   a new database from the drawn pictures DIR/*.txt
  check FILE|ID...    whether line logic settles each drawing or puzzle
  generate WxH        new crosswords, in the grade asked (1 easy to 5 hard)
  grade N|FILE|ID...  how hard record N or each puzzle is, 1 to 5
  help [COMMAND]      this text, or the help of one command

Options:
  --db FILE           the database to work on, as typed (default
                      Settings\gddb1.gdc below the working directory)
  -h, --help          this text; after a command, that command's help
  -v, --version       the version of the tool

A FILE of "-" is standard input; "-o -" is standard output.

Exit status:
  0  done, nothing wrong
  1  problems found, a puzzle refused, or a record without a unique solution
  2  bad usage (unknown command or option, missing or bad argument)
  3  a file could not be read or written
)";

// The grades promised here are worded by generate::gradeLine, which gives an empty string for a
// record without exactly one picture; such a record shows up only among the problems.
const char* const Verify = R"(Usage: gridelle-crosswords [--db FILE] verify

Reads every record of the database once and reports what is wrong with each,
one line a problem: a date that is not month-day-year, an empty note, a clue
code that is not 700 characters of the table, clues in a line the game does
not use, a line that cannot fit, column and row sums that differ, no picture,
more than one, or one that line logic alone does not settle. First it prints
the grade of every record that has one picture (see grade); it ends with the
number of records and of problems.
)";

// The rules on guessing and duplicates are also what generate applies before it appends to a
// database, so a change to them touches both help texts.
const char* const Import = R"(Usage: gridelle-crosswords [--db FILE] import [OPTIONS] FILE|ID...

Appends each puzzle to the database as a record dated today. A FILE is a .non
text, an XML puzzle (.xml, .pbn), simple JSON ({"columns": [[1], [2, 1]],
"rows": [...]}, or an array of such), the text of the nonogram tournaments
("$N", then the column lines and the row lines, blocks separated by tabs) or a
text of game IDs (WxH:columns/rows, one a line); "-" reads standard input, and
a game ID may stand on the command line itself. A .g text (free text, then a
':' line, the row lines, a ':' line and the column lines, blocks separated by
blanks) is read when black and white: colours and triddlers are refused. A
FILE may also be a solution picture, one pixel a cell: PNG (every depth and
colour type), PBM, PGM or PPM (plain or raw), XPM, or BMP of 1, 4, 8, 24 or 32
bits uncompressed; a pixel is filled when its luminance, laid over white by
its alpha, is below half (transparent is white), and a picture larger than
35x35 is refused. A picture, like any puzzle, must have one solution unless
--several. A .non text or XML puzzle that holds only a goal picture gets that
picture's clues. Text is UTF-8 (with or without a byte-order mark), else code
page 1251. Empty lines at the board's edge are dropped. A puzzle is refused,
with the reason, when verify would report it, or when its clues are in the
database.

Options:
  --note TEXT    the author note of every record (default: the puzzle's
                 author, or "Anonim" when it names none)
  --several      accept a puzzle with more than one solution
  --guessing     accept a puzzle with one solution that line logic alone
                 does not settle
  --duplicate    accept a puzzle whose clues are already in the database
  --all          import every puzzle of a file that holds several
)";

// That "-o -" means standard output, and that a file is replaced whole or left alone, is the
// behaviour of commands::writeResult, which generate shares.
const char* const Export = R"(Usage: gridelle-crosswords [--db FILE] export N [--format non|xml|id|png] [--scale K] [-o FILE]

Writes record N as a puzzle for other programs: a .non text (the default), an
XML puzzle, or a game ID (WxH:columns/rows, blocks joined by '.', lines by
'/'). In a .non text and an XML puzzle the note becomes the author, so
importing the export gives the same clues and note (a note's e-mail or web
address excepted: an import keeps the author's name alone). A game ID carries
no note: it imports with "Anonim", or the --note TEXT given. A PNG image is
the solved picture, black cells black on white, one pixel a cell (so it
imports as the same clues, with no note) or K pixels square with --scale K;
a record without exactly one solution has no one picture and is refused.
Standard output unless -o FILE; "-o -" is standard output too.

Options:
  --format FORMAT  non, xml, id or png
  --scale K        for png: each cell K pixels square (1 to 64)
  -o FILE          the file to write (replaced whole, or left as it was)
)";

// The grade mentioned here comes in the same wording that the grade command prints, from
// generate::gradeText.
const char* const Show = R"(Usage: gridelle-crosswords [--db FILE] show N [--solved FILE]

Prints whether record N is solved, with its best time, then its solution,
'#' black and '.' white, and its grade. The solved crosswords are the game's
own list, Settings\solved.txt below the working directory.

Options:
  --solved FILE  the list of solved crosswords to read instead
)";

// Sizes, defaults and formats are repeated from generate::generate, which does not read them from
// here: a new bound or default must be changed in the option, its error message and this text. The
// k of the seed rule counts from 1 while the loop counts from 0, so with S = 100 the third
// crossword takes 102 in both.
const char* const Generate = R"(Usage: gridelle-crosswords [--db FILE] generate WxH [OPTIONS]

Makes new crosswords of W columns and H rows (5 to 35 each): pictures of a
few smooth shapes whose clues have one picture, in the grade asked. The same
size, grade, seed and --symmetric give the same crossword. Each crossword is
written as a .non text (the default), an XML puzzle or a game ID, to standard
output or -o FILE; with --db FILE they are appended to that database instead,
with the note "Generated", checked like any import.

Options:
  --grade G        1 (easy) to 5 (hard); default 3 (see grade)
  --count N        how many; crossword k takes seed S + k - 1; default 1
  --seed S         a number; default one from the clock, which is printed
  --symmetric      pictures mirrored left to right
  --format FORMAT  non, xml or id; several crosswords need xml or id
  -o FILE          the file to write (replaced whole, or left as it was)
  --guessing       with --db: accept grades 4 and 5, which line logic alone
                   does not settle
  --duplicate      with --db: accept clues that are already in the database
)";

// The wording of a printed grade follows the same steps: rounds for line logic alone, tries where
// probing settles the rest, and a search where cells remain after both. Status 1 is the Problems
// that grade returns when a puzzle's grade is 0.
const char* const Grade = R"(Usage: gridelle-crosswords [--db FILE] grade N|FILE|ID...

Prints the grade of record N of the database, or of each puzzle of a FILE or
game ID (see import), from 1 (easy) to 5 (hard), by what solving it takes:
  1  line logic settles every cell in a few rounds
  2  line logic, in more rounds
  3  line logic, in many rounds (a long chain from line to crossing line)
  4  line logic stalls; one or two tries of probing settle the rest
  5  probing again and again, or a search that has to guess
A round of line logic solves every line against what the rounds before it
settled. A crossword without exactly one picture has no grade (status 1).
)";

// The usage line has no --db because build is not handed a database; its result goes to the file
// named with -o.
const char* const Build = R"(Usage: gridelle-crosswords build DIR -o FILE [--date MM-DD-YYYY]

Writes a new database from the drawn pictures DIR/*.txt, smallest board first.
A drawing is a text with a "title:" and a "note:" line and rows of '#' (black)
and '.' (white). The date defaults to today. The file is replaced whole, or
left as it was when the write fails.
)";

// Like build, check works on what its arguments name and takes no database, hence no --db in its
// usage line.
const char* const Check = R"(Usage: gridelle-crosswords check [--suggest] FILE|ID...

Tells for each drawing (see build), puzzle file or game ID (see import)
whether line logic settles it, and shows the cells it leaves open as '?'.
"-" reads standard input.

Options:
  --suggest   for a drawing, list single cells whose change would help
)";

// Reached as "help help", since help is itself one of the known commands.
const char* const Help = R"(Usage: gridelle-crosswords help [COMMAND]

The overview, or the help of one command.
)";

} // namespace

// The order is a contract with the table in text: a new command must be put at the same position
// in both, or every command behind it shows its neighbour's help.
QStringList commands()
{
    return {QStringLiteral("verify"), QStringLiteral("import"), QStringLiteral("export"), QStringLiteral("show"),
            QStringLiteral("build"), QStringLiteral("check"), QStringLiteral("help"), QStringLiteral("generate"),
            QStringLiteral("grade")};
}

QString text(const QString& command)
{
    // Settled before the lookup, where an empty name would be found nowhere and count as an
    // unknown command.
    if (command.isEmpty())
        return QString::fromUtf8(Overview);
    // One entry for each name in commands, in the same order: "build" is at position 4 there, and
    // texts[4] is Build.
    const char* const texts[] = {Verify, Import, Export, Show, Build, Check, Help, Generate, Grade};
    // The match is exact and minds case, so "Verify" is unknown. indexOf then gives -1, which must
    // be caught before it is used as an index.
    const qsizetype i = commands().indexOf(command);
    return i < 0 ? QString() : QString::fromUtf8(texts[i]);
}

} // namespace help
