// Linked only with the sanitizers. Once the OpenGL driver is unloaded, all that its globals held would count
// as leaked.
extern "C" int dlclose(void* /*library*/) { return 0; }
