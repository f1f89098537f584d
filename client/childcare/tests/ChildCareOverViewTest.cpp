#include "ChildCareCasebookTest.h"
