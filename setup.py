"""Builds and installs the Python module `velor` with pip, offline:

    python3 -m pip install --no-build-isolation .

The native part is built by CMake (the project's own build, the module's
target alone) and put beside the package's Python files."""
import os
import pathlib
import shutil
import subprocess
import sys

from setuptools import Extension, setup
from setuptools.command.build_ext import build_ext

ROOT = pathlib.Path(__file__).resolve().parent


def version():
    for line in (ROOT / "CMakeLists.txt").read_text().splitlines():
        if line.startswith("project(velor VERSION"):
            return line.split()[2]
    return "0"


class CMakeBuild(build_ext):
    """Builds the _velor target with CMake and copies it where setuptools
    expects the extension."""

    def build_extension(self, extension):
        build = pathlib.Path(self.build_temp) / "cmake"
        build.mkdir(parents=True, exist_ok=True)
        subprocess.check_call(["cmake", "-S", str(ROOT), "-B", str(build), "-DBUILD_TESTING=OFF",
                               "-DCMAKE_BUILD_TYPE=RelWithDebInfo", f"-DPython3_EXECUTABLE={sys.executable}"])
        subprocess.check_call(["cmake", "--build", str(build), "--target", "_velor", "-j",
                               str(os.cpu_count() or 2)])
        built = next((build / "python" / "velor").glob("_velor*.so"))
        target = pathlib.Path(self.get_ext_fullpath(extension.name))
        target.parent.mkdir(parents=True, exist_ok=True)
        shutil.copyfile(built, target)


setup(
    name="velor",
    version=version(),
    description="Hindu (Tamil) horoscopes, panchangam and dasa from the VELOR engine",
    license="MIT",
    packages=["velor"],
    package_dir={"velor": "python/velor"},
    package_data={"velor": ["__init__.pyi", "py.typed"]},
    ext_modules=[Extension("velor._velor", sources=[])],
    cmdclass={"build_ext": CMakeBuild},
    python_requires=">=3.9",
)
