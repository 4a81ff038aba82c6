#include "runs/Zhukongscripts.h"

void Zhukongscripts::Tongguan() {}
