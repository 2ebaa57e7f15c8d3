/*
 * Fills the host list with two fixed entries, so that host1() and host2() can index it.
 */
#include "Game/Login/LoginFlowOptions.h"

namespace velmarsk {

LoginFlowOptions::LoginFlowOptions()
    : Hosts{{.Text = "Test1", .Ip = std::string(kFirstHostIp), .ServerId = 1},
            {.Text = "Test2", .Ip = std::string(kSecondHostIp), .ServerId = 2}} {}

}  // namespace velmarsk
