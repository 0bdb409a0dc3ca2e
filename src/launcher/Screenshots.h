#pragma once

class ProgramContext;

// The launcher's screenshot and capture views. What the game writes (its
// screenshots, Capture.txt) is in upper case; every lookup ignores case and
// opens the file as it is on disk.
namespace Screenshots {

// The game folder's capture file in the text viewer, or why not.
void ViewCapture(ProgramContext &ctx);

// The selected folder's screenshots in the small list FrmViewMapSS. A folder
// that cannot be read is named in a message.
void ShowFolderScreenshots(ProgramContext &ctx);

// After a game: the game folder's screenshots written since the launch was
// prepared (scandate), offered in FrmShotRequest. A launch time that cannot
// be read, a game folder that cannot be listed or a file that vanished is
// named in a message, and the clean-up goes on.
void FindNewScreenshots(ProgramContext &ctx);

} // namespace Screenshots
