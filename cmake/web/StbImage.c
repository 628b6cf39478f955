// stb's image code for the web build (the desktop links Debian's libstb): PNG writing for
// screenshots, reading for the tests that look at them.
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>
#define STB_IMAGE_IMPLEMENTATION
#include <stb_image.h>
