#pragma once
// TServerFunctions: local files and settings under the program's folder.

class TServerLocalFiles {
public:
};
