#pragma once
// TServerFunctions: look-ups by id in the model.

class TServerLookups {
public:
};
