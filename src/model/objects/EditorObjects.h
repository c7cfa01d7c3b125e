#pragma once

// All the classes that a diagram is made of.

#include "model/objects/QVEConnector.h"
#include "model/objects/QVEEdge.h"
#include "model/objects/QVEGraph.h"
#include "model/objects/QVELabel.h"
#include "model/objects/QVENode.h"
