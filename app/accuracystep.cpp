// The accuracy step of the Compute command.
#include "app/HlavneOkno.h"

void THlavne::runAccuracyStep() { readErrors(); }
