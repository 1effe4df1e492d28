#pragma once
// The record window: the ten places of the record table, read when the
// window loads.
#include "windows/RecordTable.h"
#include "widgets/Windows.h"

class QLabel;

class winners : public ui::Window {
public:
    // rec[k][0..2]: the name, score and time labels of place k + 1 (rec11 ... rec103).
    QLabel* rec[subs::RecordPlaces][3] = {};
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;

protected:
    QWidget* create() override;
    void onLoad() override;
    void onClose() override;
};
