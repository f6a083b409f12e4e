#pragma once

// One retransfer card profile: the ID, SS1, SS2 and ST columns of the
// printer's profile list.
struct RetransfertProfil
{
    int id = 0;
    int ss1 = 0;
    int ss2 = 0;
    int st = 0;
};
