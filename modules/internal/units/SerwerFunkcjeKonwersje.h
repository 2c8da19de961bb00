#pragma once
// TServerFunctions: conversions of bytes, bits, colours and texts, device data and the password hash.

class TServerConversions {
public:
};
