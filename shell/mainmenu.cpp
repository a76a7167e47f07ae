// Placeholder until the main menu lands: waits for one key and ends.
#include "shell/mainmenu.hpp"

namespace orbitry::shell {

int MAINMENU(kit::Console& con) {
    con.key_wait();
    return 0;
}

}  // namespace orbitry::shell
