// How many message boxes are open now; boxes nest when a timer tick opens one while another is
// open.
#pragma once

namespace plat {

// Counts a box as open for as long as it exists, also when its call returns early.
class COpenBox {
public:
    COpenBox();
    ~COpenBox();
    COpenBox(const COpenBox&) = delete;
    COpenBox& operator=(const COpenBox&) = delete;
};

// The number of boxes open now.
int OpenBoxes();

} // namespace plat
