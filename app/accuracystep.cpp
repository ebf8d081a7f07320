// The accuracy step of the Compute command: the seven mean-error fields into the task
// state, the propagation of the current task, and the mean coordinate error(s) shown
// with four decimals (also when the result fields are hidden). A failure anywhere
// leaves the result fields and the stored ellipses as they were.
#include "app/HlavneOkno.h"

#include "accuracy/accuracy.h"
#include "platform/numtext.h"
#include "ui_HlavneOkno.h"

void THlavne::runAccuracyStep() {
    readErrors();
    switch (st_.task) {
    case 1:
        accuracyPolar(st_);
        break;
    case 2:
    case 3:
        accuracyIntersection(st_);
        break;
    case 4:
        accuracyDistances(st_);
        break;
    case 5:
        accuracyResection(st_);
        break;
    case 6:
        accuracyHansen(st_);
        break;
    default:
        return;
    }
    ui->EditV13->setText(QString::fromStdString(numtext::FormatFloat("0.0000", st_.mXY4)));
    if (st_.task == 6)
        ui->EditV23->setText(QString::fromStdString(numtext::FormatFloat("0.0000", st_.mXY5)));
}
