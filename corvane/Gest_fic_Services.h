#pragma once
// What the open genealogy needs of the subsystems built on it (field definitions, value lists,
// persons, places, tags): declared here until their own units land.

class TGestDupChn;
