#include "engine/Animator.h"
