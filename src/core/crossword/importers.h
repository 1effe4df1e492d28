#pragma once
// Crosswords from other puzzle formats, to and from database records, and
// the checks a shipped or imported crossword must pass: one header for all
// of them, each job in a file of its own.
#include "core/crossword/database_verify.h"
#include "core/crossword/format_sniffing.h"
#include "core/crossword/g_reader.h"
#include "core/crossword/game_id_reader.h"
#include "core/crossword/json_reader.h"
#include "core/crossword/non_reader.h"
#include "core/crossword/picture_files.h"
#include "core/crossword/puzzle.h"
#include "core/crossword/puzzle_writers.h"
#include "core/crossword/record_clues.h"
#include "core/crossword/shipped_database.h"
#include "core/crossword/tournament_reader.h"
#include "core/crossword/xml_reader.h"
