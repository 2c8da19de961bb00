#pragma once
// TServerFunctions: display texts of variables on the synoptic view.

class TServerDisplayTexts {
public:
};
