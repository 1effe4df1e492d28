#pragma once
// The record window: the ten places of the record table, read when the
// window loads.
#include "core/play/RecordTable.h"
#include "widgets/Windows.h"

#include <array>

class QLabel;

class RecordsWindow : public ui::Window {
public:
    struct PlaceLabels {
        QLabel* name = nullptr;
        QLabel* score = nullptr;
        QLabel* time = nullptr;
    };
    // The controls, all null while the window is closed; places[k] shows
    // place k + 1.
    struct Controls {
        QLabel* namesHeading = nullptr;
        QLabel* scoresHeading = nullptr;
        QLabel* timeHeading = nullptr;
        std::array<PlaceLabels, play::RecordPlaces> places{};
    };
    Controls controls;

protected:
    QWidget* create() override;
    void onLoad() override;
    void onClose() override;
};
