"""check_package_xml.py <package.xml> <version>: the installed package.xml is
well-formed format 3 and says what colcon, rosdep and ament read from it."""
import re
import sys
import xml.etree.ElementTree as ET

RUNTIME_PACKAGES = [
    'action_msgs', 'builtin_interfaces', 'unique_identifier_msgs', 'rcutils',
    'rosidl_runtime_c', 'rosidl_runtime_cpp', 'rosidl_typesupport_interface',
    'rosidl_typesupport_c', 'rosidl_typesupport_cpp', 'rosidl_typesupport_fastrtps_c',
    'rosidl_typesupport_fastrtps_cpp', 'rosidl_typesupport_introspection_c',
    'rosidl_typesupport_introspection_cpp', 'fastcdr',
]


def texts(root, tag):
    return [(element.text or '').strip() for element in root.findall(tag)]


def problems(root, version):
    found = []
    if root.tag != 'package' or root.get('format') != '3':
        found.append('root is not <package format="3">')
    expected_single = {'name': 'quorvel', 'version': version, 'license': 'Apache-2.0'}
    for tag, value in expected_single.items():
        if texts(root, tag) != [value]:
            found.append(f'<{tag}> is {texts(root, tag)}, expected [{value!r}]')
    if not all(texts(root, 'description')) or len(texts(root, 'description')) != 1:
        found.append('one non-empty <description> expected')
    maintainers = root.findall('maintainer')
    if not maintainers or not all(
            (m.text or '').strip() and re.fullmatch(r'[^@\s]+@[^@\s]+\.[^@\s]+', m.get('email', ''))
            for m in maintainers):
        found.append('every <maintainer> needs a name and an e-mail address')
    if 'ament_cmake' not in texts(root, 'buildtool_depend'):
        found.append('<buildtool_depend>ament_cmake</buildtool_depend> missing')
    # <depend> is build, export and exec dependency at once.
    build = set(texts(root, 'depend') + texts(root, 'build_depend'))
    run = set(texts(root, 'depend') + texts(root, 'exec_depend'))
    for package in RUNTIME_PACKAGES:
        if package not in build or package not in run:
            found.append(f'{package} must be a build and an exec dependency')
    if 'rosidl_default_runtime' not in run:
        found.append('<exec_depend>rosidl_default_runtime</exec_depend> missing')
    if 'rosidl_interface_packages' not in texts(root, 'member_of_group'):
        found.append('<member_of_group>rosidl_interface_packages</member_of_group> missing')
    if texts(root, 'export/build_type') != ['ament_cmake']:
        found.append('<export><build_type>ament_cmake</build_type></export> missing')
    return found


def main(path, version):
    try:
        root = ET.parse(path).getroot()
    except ET.ParseError as error:
        print(f'{path}: not well-formed XML: {error}')
        return 1
    found = problems(root, version)
    for problem in found:
        print(f'{path}: {problem}')
    return 1 if found else 0


if __name__ == '__main__':
    sys.exit(main(*sys.argv[1:]))
