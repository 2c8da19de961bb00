#pragma once
// A TListViewEx refilled in one go: BeginUpdate now, EndUpdate when the guard
// goes, on every way out.

#include "ListViewEx.h"

class TWstrzymanieListy {
public:
    explicit TWstrzymanieListy(TListViewEx *Lista) : Lista_(Lista) { Lista_->BeginUpdate(); }
    ~TWstrzymanieListy() { Lista_->EndUpdate(); }
    TWstrzymanieListy(const TWstrzymanieListy &) = delete;
    TWstrzymanieListy &operator=(const TWstrzymanieListy &) = delete;

private:
    TListViewEx *Lista_;
};
